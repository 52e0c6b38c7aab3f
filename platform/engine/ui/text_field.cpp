/*
 * Edits one line of UTF-8 text while the field holds focus. Typed text and keys are decoded to
 * code points, changed at the caret and encoded back, after which Changed redraws the view and
 * notifies listeners. The caret is an index in code points, not bytes, and the label's layout
 * turns it into a position. Focus normally passes through the dispatcher, and OnFocusChanged is
 * where editing starts and ends.
 */
#include "platform/engine/ui/text_field.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/text/utf8.h"
#include "platform/engine/time/time.h"
#include "platform/engine/ui/ui_dispatcher.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/ui_rect.h"

namespace engine {

void TextField::SetText(std::string a_text) {
  std::u32string points = DecodeUtf8(a_text);
  // The limit counts code points, so cutting here cannot split a multi-byte character.
  if (m_limit > 0 && points.size() > static_cast<std::size_t>(m_limit)) points.resize(static_cast<std::size_t>(m_limit));
  std::string text = EncodeUtf8(points);
  m_caret = static_cast<int>(points.size());
  // Equal text raises no event, but the view is still refreshed because the caret has moved to the
  // end.
  if (text == m_text) {
    RefreshView();
    return;
  }
  m_text = std::move(text);
  Changed();
}

void TextField::SetCharacterLimit(int a_limit) {
  m_limit = std::max(a_limit, 0);
  // Shortening goes through SetText, so it moves the caret to the end and raises the change event.
  if (m_limit > 0 && Utf8Length(m_text) > static_cast<std::size_t>(m_limit)) SetText(m_text);
}

void TextField::SetCaret(int a_position) {
  m_caret = std::clamp(a_position, 0, static_cast<int>(Utf8Length(m_text)));
  // Restarting the blink keeps the caret visible right after each move.
  m_blink = 0.0f;
  PlaceCaret();
}

void TextField::SetTextLabel(Label* a_label) {
  m_label = a_label;
  // Typed markup should appear as plain characters, in step with a caret that counts every code
  // point.
  if (a_label) a_label->SetRichText(false);
  RefreshView();
}

void TextField::SetPlaceholder(Graphic* a_placeholder) {
  m_placeholder = a_placeholder;
  RefreshView();
}

void TextField::Focus() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  if (UiDispatcher* events = UiDispatcher::Current()) {
    events->SetFocus(this);
  } else {
    // With no dispatcher to grant focus, the field switches itself on.
    OnFocusChanged(true);
  }
}

void TextField::EndEdit() {
  UiDispatcher* events = UiDispatcher::Current();
  if (events && events->HoldsFocus(this)) events->SetFocus(nullptr);
  // Called directly as well, to cover a field focused without a dispatcher. If the focus has
  // already gone, the early return in OnFocusChanged keeps the end event from being raised twice.
  OnFocusChanged(false);
}

void TextField::OnPointerClick(PointerEvent& a_event) {
  if (a_event.button != PointerButton::Left) return;
  Focus();
}

void TextField::OnFocusChanged(bool a_focused) {
  if (m_focused == a_focused) return;
  m_focused = a_focused;
  if (m_focused) {
    m_caret = static_cast<int>(Utf8Length(m_text));
    m_blink = 0.0f;
  }
  RefreshView();
  if (!m_focused) e_onEndEdit.Raise(m_text);
}

void TextField::OnTextInput(std::string_view a_utf8) {
  if (!m_focused) return;
  std::u32string points = DecodeUtf8(m_text);
  std::u32string typed = DecodeUtf8(a_utf8);
  // Filtering comes before the limit, so dropped characters use up no room. With a limit of 5 and
  // 3 characters present, typing 4 keeps the first 2.
  std::erase_if(typed, [](char32_t a_c) { return a_c < 0x20 || a_c == 0x7F; });  // one line, no control codes
  if (m_limit > 0) {
    const std::size_t room = points.size() < static_cast<std::size_t>(m_limit) ? m_limit - points.size() : 0;
    if (typed.size() > room) typed.resize(room);
  }
  if (typed.empty()) return;
  const std::size_t at = std::min(static_cast<std::size_t>(m_caret), points.size());
  points.insert(at, typed);
  m_text = EncodeUtf8(points);
  // The caret lands just after the inserted text: 2 typed at position 1 leave it at 3.
  m_caret = static_cast<int>(at + typed.size());
  Changed();
}

void TextField::OnKey(Key a_key) {
  if (!m_focused) return;
  std::u32string points = DecodeUtf8(m_text);
  const int length = static_cast<int>(points.size());
  // Brought into range first, as the erasing below uses it as an index.
  m_caret = std::clamp(m_caret, 0, length);
  switch (a_key) {
    case Key::Backspace:
      if (m_caret > 0) {
        points.erase(static_cast<std::size_t>(m_caret - 1), 1);
        --m_caret;
        m_text = EncodeUtf8(points);
        Changed();
      }
      break;
    case Key::Delete:
      if (m_caret < length) {
        points.erase(static_cast<std::size_t>(m_caret), 1);
        m_text = EncodeUtf8(points);
        Changed();
      }
      break;
    // SetCaret clamps, so moving left from 0 or right from the end stays put.
    case Key::Left: SetCaret(m_caret - 1); break;
    case Key::Right: SetCaret(m_caret + 1); break;
    case Key::Home: SetCaret(0); break;
    case Key::End: SetCaret(length); break;
    case Key::Enter: {
      // A copy, because a submit listener may change the text while the event is still being
      // raised. The end event that follows carries whatever the text is by then.
      const std::string submitted = m_text;
      e_onSubmit.Raise(submitted);
      EndEdit();
      break;
    }
    case Key::Escape: EndEdit(); break;
  }
}

void TextField::Changed() {
  // Callers set the text and caret beforehand, and the view is refreshed before the event, so
  // listeners find the field up to date.
  m_blink = 0.0f;
  RefreshView();
  e_onValueChanged.Raise(m_text);
}

void TextField::RefreshView() {
  if (Label* label = m_label.Get()) label->SetText(m_text);
  if (Graphic* placeholder = m_placeholder.Get()) placeholder->SetEnabled(m_text.empty() && !m_focused);
  PlaceCaret();
}

void TextField::PlaceCaret() {
  Label* label = m_label.Get();
  if (!label) return;
  Image* caret = m_caretImage.Get();
  // The caret image is created on first need and reused. It ignores raycasts so that it does not
  // take clicks meant for the field.
  if (!caret && m_focused) {
    SceneObject* object = SceneObject::Create("Caret", &label->Owner());
    object->AddComponent<UiRect>();
    caret = object->AddComponent<Image>();
    caret->SetRaycastTarget(false);
    m_caretImage = caret;
  }
  if (!caret) return;
  // Shown for the first half of each second: at 0.3 and 1.2 it is visible, at 0.7 hidden.
  const bool visible = m_focused && std::fmod(m_blink, 1.0f) < 0.5f;
  caret->Owner().SetActive(visible);
  if (!visible) return;
  caret->SetColor(label->GetColor());
  const TextLayout& layout = label->Layout();
  // The caret is held to the last stop the layout offers: position 5 with 4 stops uses index 3. A
  // layout with no stops puts it at the origin.
  const std::size_t index = std::min(static_cast<std::size_t>(std::max(m_caret, 0)), layout.caretStops.empty() ? 0 : layout.caretStops.size() - 1);
  const Vec2 stop = layout.caretStops.empty() ? Vec2{} : layout.caretStops[index];
  UiRect* rect = caret->GetComponent<UiRect>();
  rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  rect->SetPivot({0.0f, 0.0f});
  // The width is 8% of the font size but at least 2: size 50 gives 4, size 20 would give 1.6 and
  // gets 2.
  rect->SetSizeOffset({std::max(2.0f, label->FontSize() * 0.08f), layout.lineHeight});
  rect->SetAnchoredPosition(stop);
}

void TextField::Update() {
  Selectable::Update();
  if (!m_focused) return;
  // Unscaled time keeps the caret blinking when game time is slowed or stopped.
  m_blink += Time::UnscaledDeltaTime();
  PlaceCaret();
}

void TextField::OnDisable() {
  Selectable::OnDisable();
  // Disabling a focused field gives up the focus and raises the end event; an unfocused one raises
  // nothing.
  EndEdit();
}

}  // namespace engine
