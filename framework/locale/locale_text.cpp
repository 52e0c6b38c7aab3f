#include "framework/locale/locale_text.h"

#include <utility>

#include "framework/locale/locale.h"

namespace Ferrule {
namespace {

LocaleText::LabelAccess& Access() {
  static LocaleText::LabelAccess s_access;
  return s_access;
}

}  // namespace

void LocaleText::SetLabelAccess(LabelAccess a_access) { Access() = std::move(a_access); }

engine::Component* LocaleText::Label() {
  if (engine::Component* cached = m_label.Get()) return cached;
  const LabelAccess& access = Access();
  if (!access.find) return nullptr;
  m_label = access.find(Owner());
  return m_label.Get();
}

void LocaleText::OnStart() {
  if (m_initialized) return;
  engine::Component* label = Label();
  if (!label || !Access().text) return;
  SetSid(Access().text(*label));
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
  engine::Component* label = Label();
  if (!label || !Access().setText) return;
  if (!checkForNewLine) {
    Access().setText(*label, a_string);
    return;
  }
  std::string text;
  text.reserve(a_string.size());
  for (std::size_t i = 0; i < a_string.size(); ++i) {
    if (a_string[i] == '\\' && i + 1 < a_string.size() && a_string[i + 1] == 'N') {
      text += '\n';
      ++i;
    } else {
      text += a_string[i];
    }
  }
  Access().setText(*label, text);
}

}  // namespace Ferrule
