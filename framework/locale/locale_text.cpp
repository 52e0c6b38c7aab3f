/*
 * Text reaches the label through SetTextInternal, which asks Label() for a usable label and does
 * nothing without one. SetSid and SetText first store the id and set m_initialized, so a call made
 * before OnStart keeps the label's own text from being taken as an id. UpdateText looks the stored
 * id up again in the locale it is given.
 */
#include "framework/locale/locale_text.h"

#include <utility>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/label.h"
#include "framework/locale/locale.h"

namespace Ferrule {

engine::Label* LocaleText::Label() {
  if (!m_label) m_label = Owner().GetComponent<engine::Label>();
  engine::Label* label = m_label.Get();
  return label && label->RichText() ? label : nullptr;
}

void LocaleText::OnStart() {
  if (m_initialized) return;
  if (const engine::Label* label = Label()) SetSid(label->Text());
}

void LocaleText::SetSid(std::string_view a_sid) {
  m_initialized = true;
  m_sid = std::string(a_sid);
  SetTextInternal(Locale::GetText(m_sid));
}

void LocaleText::SetText(std::string_view a_newText, std::string_view a_sid) {
  m_initialized = true;
  m_sid = std::string(a_sid);
  SetTextInternal(a_newText);
}

void LocaleText::UpdateText(const Locale& a_locale) { SetTextInternal(a_locale.Get(m_sid)); }

void LocaleText::SetTextInternal(std::string_view a_string) {
  engine::Label* label = Label();
  if (!label) return;
  if (!checkForNewLine) {
    label->SetText(std::string(a_string));
    return;
  }
  std::string text;
  text.reserve(a_string.size());
  for (std::size_t i = 0; i < a_string.size(); ++i) {
    // The length check comes first, so a lone backslash at the end is copied as it is. A matched
    // pair gives one line break, and the extra ++i skips the N.
    if (a_string[i] == '\\' && i + 1 < a_string.size() && a_string[i + 1] == 'N') {
      text += '\n';
      ++i;
    } else {
      text += a_string[i];
    }
  }
  label->SetText(std::move(text));
}

}  // namespace Ferrule
