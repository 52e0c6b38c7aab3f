#pragma once
// Locale: the texts a player sees, looked up by string id ("SID_...") in the table of the
// current language. A component on a scene object; Init chooses the language, loads its
// file (falling back to English) and makes this component the instance that the static
// GetText asks.
//
// Rules callers rely on:
// - GetText is safe at any time: without an initialised instance, and for ids the table
//   lacks, it gives the id back (trimmed of surrounding blanks once an instance exists).
// - Init and ChangeLanguage run as routines, so the component must be live; each file
//   read waits one frame first. Init calls its callback once, at the end, with whether a
//   language file was loaded, also (with false) when it cannot start at all. A routine
//   stopped early, by disabling or destroying the component, logs an error instead.
// - The instance is the component that last finished initialising; a destroyed one counts
//   as none. The table changes only when a file with at least one entry has been read.
// - Labels already shown keep their text after a language change until they are set again.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/desktop/device_language.h"
#include "platform/engine/events/event.h"
#include "platform/engine/routines/routine.h"
#include "framework/events/string_hash.h"
#include "framework/locale/lang.h"
#include "framework/locale/locale_data.h"

namespace Ferrule {

class Locale : public engine::Component {
 public:
  using ELang = Constants::ELang;
  using ResultCallback = std::function<void(bool)>;

  // The text whose comma-separated pieces are the day, hour, minute and second postfixes.
  static constexpr std::string_view kTimeFormatSid = "SID_TIME_FORMAT";

  // Chooses the language (NONE: the device's, which then overwrites the stored one),
  // stores it, and starts loading its file.
  void Init(ResultCallback a_resultCallback, ELang a_lang = ELang::NONE);
  // Starts loading another language's file; nothing changes when it cannot be read (no
  // fallback here). On success the language is stored and e_onLanguageChangedEvent raised.
  void ChangeLanguage(ELang a_newLanguage);

  static std::string GetText(std::string_view a_sid);
  static Locale* Get();
  // The text of the trimmed id, or the trimmed id when the table lacks it; an empty id is
  // given back as it is.
  std::string Get(std::string_view a_sid) const;

  // Stores a_lang (Persistence::SetELang) and makes it the instance's current language;
  // NONE is refused.
  static void SetLanguage(ELang a_lang);
  static ELang SystemLanguageToStr(engine::DeviceLanguage a_lang);
  static std::optional<ELang> StrToLang(std::string_view a_langStr) { return LangFromName(a_langStr); }

  // Hands the localized time postfixes to the timer formatter (it keeps its own unless the
  // text has at least four pieces).
  void SetTimePostfixes() const;

  // Fills o_localeData from the file of the language named a_lang, one frame from now; a
  // missing, empty or unreadable file is logged and leaves the record as it was.
  static engine::Routine LoadLanguageData(std::string a_lang, std::shared_ptr<LocaleData> o_localeData);
  // The record of the language file of a_lang, read at once; none, with one line naming the
  // file and the problem in o_error, when it is missing, empty, unreadable or names no
  // language.
  static std::optional<LocaleData> ReadLanguageFile(std::string_view a_lang, std::string* o_error = nullptr);
  // Builds a new table from the record (the first entry of each id wins, entries without
  // an id are skipped); a missing record or an empty list keeps the table as it was.
  void InitLocaleDictionary(const LocaleData* a_data);

  ELang CurrentLanguage() const { return m_currentLanguage; }
  void SetCurrentLanguage(ELang a_lang) { m_currentLanguage = a_lang; }
  bool HasTable() const { return m_currentLocaleTable.has_value(); }

  engine::Event<> e_onLanguageChangedEvent;

 private:
  using Table = std::unordered_map<std::string, std::string, StringHash, std::equal_to<>>;

  engine::Routine InitRoutine(ResultCallback a_resultCallback);
  engine::Routine ChangeLanguageRoutine(ELang a_newLanguage);
  // The language a file names, or a_fallback with an error when it names none.
  static ELang LanguageOfFile(const LocaleData& a_data, ELang a_fallback);

  std::optional<Table> m_currentLocaleTable;
  ELang m_currentLanguage = ELang::NONE;

  inline static engine::Ref<Locale> m_instance;
};

// a_text without the white space (ASCII and Unicode) at its two ends.
std::string_view TrimWhiteSpace(std::string_view a_text);

}  // namespace Ferrule
