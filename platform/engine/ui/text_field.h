#pragma once
// TextField: a one-line text entry. A click gives it the keyboard focus (and turns on the
// system's text input); typed text goes in at the caret up to the character limit (0: no
// limit, counted in code points); Enter submits and ends editing, Escape or a press
// elsewhere ends editing. The text is shown in its label with rich text off, so markup that
// the player types is shown as typed; the placeholder shows while the text is empty.

#include <string>

#include "platform/engine/ui/selectable.h"

namespace engine {

class Image;
class Label;

class TextField : public Selectable, public ClickReceiver, public KeyboardReceiver {
 public:
  Event<const std::string&> e_onValueChanged;
  Event<const std::string&> e_onSubmit;
  Event<const std::string&> e_onEndEdit;

  const std::string& Text() const { return m_text; }
  // Sets the text (cut to the limit), the caret to its end; raises e_onValueChanged when it changed.
  void SetText(std::string a_text);
  int CharacterLimit() const { return m_limit; }
  void SetCharacterLimit(int a_limit);
  // Caret position in code points from the start.
  int Caret() const { return m_caret; }
  void SetCaret(int a_position);
  bool IsFocused() const { return m_focused; }
  void Focus();
  void EndEdit();

  Label* TextLabel() const { return m_label.Get(); }
  void SetTextLabel(Label* a_label);
  Graphic* Placeholder() const { return m_placeholder.Get(); }
  void SetPlaceholder(Graphic* a_placeholder);

  void OnPointerClick(PointerEvent& a_event) override;
  void OnTextInput(std::string_view a_utf8) override;
  void OnKey(Key a_key) override;
  void OnFocusChanged(bool a_focused) override;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void Changed();
  void RefreshView();
  void PlaceCaret();

  std::string m_text;
  int m_limit = 0;
  int m_caret = 0;
  bool m_focused = false;
  float m_blink = 0.0f;
  Ref<Label> m_label;
  Ref<Graphic> m_placeholder;
  Ref<Image> m_caretImage;
};

}  // namespace engine
