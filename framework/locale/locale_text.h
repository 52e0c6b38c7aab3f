#pragma once
// LocaleText: shows the localized text of an id on the rich-text label of its object. The
// text typed into the label when the scene was built is taken as the id when the component
// starts, unless a caller set the label first (SetSid or SetText). A label with rich text
// switched off (player-entered text) is no rich-text label: it is never written.

#include <string>
#include <string_view>

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace engine {
class Label;
}

namespace Ferrule {

class Locale;

class LocaleText : public engine::Component {
 public:
  // Replace each backslash followed by a capital N in shown texts by a line break.
  bool checkForNewLine = false;

  // Shows the localized text of a_sid.
  void SetSid(std::string_view a_sid);
  // Shows a_newText as it is, remembering a_sid as the id.
  virtual void SetText(std::string_view a_newText, std::string_view a_sid);
  // Shows a_locale's text of the remembered id.
  virtual void UpdateText(const Locale& a_locale);
  void SetTextInternal(std::string_view a_string);

  const std::string& Sid() const { return m_sid; }
  bool IsInitialized() const { return m_initialized; }
  // The rich-text label on this object, or null; the label is looked up once and kept
  // while it stays alive.
  engine::Label* Label();

 protected:
  void OnStart() override;

 private:
  std::string m_sid;
  engine::Ref<engine::Label> m_label;
  bool m_initialized = false;
};

}  // namespace Ferrule
