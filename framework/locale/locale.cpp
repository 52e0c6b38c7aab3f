/*
 * Loads language files into a lookup table and answers text requests from it. Init and
 * ChangeLanguage each start a routine that reads a file into a shared record, builds the table,
 * settles the current language and refreshes the time postfixes. An empty langCode in the record
 * is the sign of a failed read, so each routine begins with a fresh record. Init hands its choice
 * to its routine through the stored preference, and static lookups reach the table through
 * m_instance.
 */
#include "framework/locale/locale.h"

#include <cstdint>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/log/log.h"
#include "platform/engine/resources/text_resources.h"
#include "framework/json/json_text.h"
#include "framework/persistence/persistence.h"
#include "framework/utils/timer_format.h"

namespace Ferrule {
namespace {

using Constants::ELang;

// The code point of the UTF-8 sequence starting at a_text[a_at], with its length; a
// malformed sequence reads as one byte that is no white space.
std::pair<std::uint32_t, std::size_t> DecodeAt(std::string_view a_text, std::size_t a_at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(a_text[i]); };
  const unsigned char lead = byte(a_at);
  // The high bits of the first byte give the length: 0xC2 shifted right by 5 is 6, hence two
  // bytes. A continuation byte in first place gives 0.
  std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  // The replacement code is no white space, so trimming stops at bad bytes, and the length of 1
  // keeps a walk moving forward.
  if (length == 0 || a_at + length > a_text.size()) return {0xFFFD, 1};
  // The mask keeps the payload bits of the first byte, 0x1F for two bytes. For C2 A0 that leaves
  // 2, and 2 shifted by 6 joined with 0x20 gives 0xA0, the no-break space.
  std::uint32_t code = length == 1 ? lead : lead & (0xFF >> (length + 1));
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(a_at + i) & 0xC0) != 0x80) return {0xFFFD, 1};
    code = (code << 6) | (byte(a_at + i) & 0x3F);
  }
  return {code, length};
}

// Logs when an initialisation routine is stopped (its component disabled or destroyed)
// before it could answer, so that a caller waiting for the answer is not left in silence.
struct UnansweredInit {
  bool answered = false;
  // Runs when the routine's frame goes away, whether it finished or was dropped at a co_await.
  ~UnansweredInit() {
    if (!answered) engine::Log::Error("Locale initialisation was stopped before it finished; no answer was given");
  }
};

bool IsWhiteSpace(std::uint32_t a_code) {
  // The range ends at U+200A, so the zero-width space U+200B is not trimmed.
  return (a_code >= 0x09 && a_code <= 0x0D) || a_code == 0x20 || a_code == 0x85 || a_code == 0xA0 ||
         a_code == 0x1680 || (a_code >= 0x2000 && a_code <= 0x200A) || a_code == 0x2028 || a_code == 0x2029 ||
         a_code == 0x202F || a_code == 0x205F || a_code == 0x3000;
}

// Byte offsets of the code points of a_text, for trimming from the end.
std::vector<std::pair<std::size_t, std::uint32_t>> CodePoints(std::string_view a_text) {
  std::vector<std::pair<std::size_t, std::uint32_t>> points;
  // Sequences are found front to back, so that trimming the end works on whole code points and not
  // on single bytes.
  for (std::size_t at = 0; at < a_text.size();) {
    const auto [code, length] = DecodeAt(a_text, at);
    points.emplace_back(at, code);
    at += length;
  }
  return points;
}

}  // namespace

std::string_view TrimWhiteSpace(std::string_view a_text) {
  std::size_t begin = 0;
  while (begin < a_text.size()) {
    const auto [code, length] = DecodeAt(a_text, begin);
    if (!IsWhiteSpace(code)) break;
    begin += length;
  }
  a_text.remove_prefix(begin);
  if (a_text.empty()) return a_text;
  const auto last = static_cast<unsigned char>(a_text.back());
  // A last byte of 0x80 or more may end a multi-byte blank such as U+3000, so only plain ASCII can
  // take this way out.
  if (last < 0x80 && !IsWhiteSpace(last)) return a_text;  // the common case: no walk needed
  const auto points = CodePoints(a_text);
  std::size_t end = a_text.size();
  // Each trailing blank pulls the end back to its own first byte: six letters followed by U+3000
  // make 9 bytes, and the end moves to 6. The result is a view into the caller's text and lives no
  // longer than that text.
  for (auto it = points.rbegin(); it != points.rend() && IsWhiteSpace(it->second); ++it) end = it->first;
  return a_text.substr(0, end);
}

void Locale::Init(ResultCallback a_resultCallback, ELang a_lang) {
  // NONE must be replaced first, because SetLanguage refuses it and would store nothing.
  if (a_lang == ELang::NONE) a_lang = SystemLanguageToStr(engine::CurrentDeviceLanguage());
  // Stored ahead of the activity check, so the choice is kept even when loading cannot start.
  SetLanguage(a_lang);
  if (!IsActiveAndEnabled()) {
    // A routine cannot run here; the caller must not wait for an answer that never comes.
    engine::Log::Error("Locale cannot initialise: its component is not active", this);
    if (a_resultCallback) a_resultCallback(false);
    return;
  }
  StartRoutine(InitRoutine(std::move(a_resultCallback)));
}

engine::Routine Locale::InitRoutine(ResultCallback a_resultCallback) {
  UnansweredInit answer;
  // Read back from the preference, since on a first Init there is no instance yet for SetLanguage
  // to update.
  m_currentLanguage = static_cast<ELang>(Persistence::ELang());
  auto record = std::make_shared<LocaleData>();
  co_await LoadLanguageData(LangName(m_currentLanguage), record);

  // When English itself failed, a second attempt would only read the same file again.
  if (record->langCode.empty() && m_currentLanguage != ELang::EN) {
    engine::Log::Error("Can't load locale " + LangName(m_currentLanguage) + ". Try to load English", this);
    co_await LoadLanguageData(LangName(ELang::EN), record);
    // The fallback changes only this member; the stored preference keeps the language that was
    // asked for.
    if (!record->langCode.empty()) m_currentLanguage = ELang::EN;
  }
  const bool loaded = !record->langCode.empty();
  if (loaded) {
    InitLocaleDictionary(record.get());
    m_currentLanguage = LanguageOfFile(*record, m_currentLanguage);
  }
  // Set even after a failed load, so that lookups work in their trimmed form, and ahead of the
  // callback, which may already ask for texts.
  m_instance = this;
  SetTimePostfixes();
  // Marked before the call, so the destructor stays quiet whatever the callback does.
  answer.answered = true;
  if (a_resultCallback) a_resultCallback(loaded);
}

void Locale::ChangeLanguage(ELang a_newLanguage) {
  if (!IsActiveAndEnabled()) {
    engine::Log::Error("Locale cannot change the language: its component is not active", this);
    return;
  }
  StartRoutine(ChangeLanguageRoutine(a_newLanguage));
}

engine::Routine Locale::ChangeLanguageRoutine(ELang a_newLanguage) {
  auto record = std::make_shared<LocaleData>();
  co_await LoadLanguageData(LangName(a_newLanguage), record);
  // Leaves before table, language or preference has been touched.
  if (record->langCode.empty()) co_return;
  InitLocaleDictionary(record.get());
  m_currentLanguage = LanguageOfFile(*record, a_newLanguage);
  // What is stored is the language the file names, which can differ from the one requested.
  Persistence::SetELang(static_cast<int>(m_currentLanguage));
  SetTimePostfixes();
  // Raised last, so listeners already see the new table, language and time postfixes.
  e_onLanguageChangedEvent.Raise();
}

ELang Locale::LanguageOfFile(const LocaleData& a_data, ELang a_fallback) {
  // Digits count as a name here too: a langCode of "7" gives FR.
  if (const std::optional<ELang> named = StrToLang(a_data.langCode)) return *named;
  engine::Log::Error(fmt::format("Language file names an unknown language \"{}\"; it is taken as {}", a_data.langCode,
                                 LangName(a_fallback)));
  return a_fallback;
}

std::string Locale::GetText(std::string_view a_sid) {
  if (const Locale* instance = m_instance.Get()) return instance->Get(a_sid);
  return std::string(a_sid);
}

Locale* Locale::Get() { return m_instance.Get(); }

std::string Locale::Get(std::string_view a_sid) const {
  if (a_sid.empty()) return {};
  const std::string_view trimmed = TrimWhiteSpace(a_sid);
  if (m_currentLocaleTable) {
    // The table's transparent hash and comparison let it be searched with the view, without
    // building a string.
    if (const auto it = m_currentLocaleTable->find(trimmed); it != m_currentLocaleTable->end()) return it->second;
  }
  return std::string(trimmed);
}

void Locale::SetLanguage(ELang a_lang) {
  if (a_lang == ELang::NONE) {
    engine::Log::Error(fmt::format("Unable to set language: {0}", LangName(a_lang)));
    return;
  }
  Persistence::SetELang(static_cast<int>(a_lang));
  // Only the language value changes; the table keeps its texts until a file is loaded.
  if (Locale* instance = m_instance.Get()) instance->m_currentLanguage = a_lang;
}

ELang Locale::SystemLanguageToStr(engine::DeviceLanguage a_lang) {
  using engine::DeviceLanguage;
  switch (a_lang) {
    case DeviceLanguage::Chinese:
    case DeviceLanguage::ChineseSimplified:
    case DeviceLanguage::ChineseTraditional:
      return ELang::ZH;
    case DeviceLanguage::French:
      return ELang::FR;
    case DeviceLanguage::German:
      return ELang::DE;
    case DeviceLanguage::Hindi:
      return ELang::HI;
    case DeviceLanguage::Indonesian:
      return ELang::ID;
    case DeviceLanguage::Italian:
      return ELang::IT;
    case DeviceLanguage::Japanese:
      return ELang::JA;
    case DeviceLanguage::Korean:
      return ELang::KO;
    case DeviceLanguage::Portuguese:
      return ELang::PT;
    case DeviceLanguage::Russian:
      return ELang::RU;
    case DeviceLanguage::Spanish:
      return ELang::ES;
    case DeviceLanguage::Turkish:
      return ELang::TR;
    // Any device language without a case of its own is shown in English.
    default:
      return ELang::EN;
  }
}

void Locale::SetTimePostfixes() const {
  const std::string text = Get(kTimeFormatSid);
  std::vector<std::string> pieces;
  std::size_t start = 0;
  // Empty pieces are kept, because the position tells which unit a piece belongs to: "D,H,,S"
  // gives four pieces with the third empty. If the table lacks the id, Get returns the id itself,
  // which has no comma and makes a single piece.
  while (true) {
    const std::size_t comma = text.find(',', start);
    pieces.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  TimerFormat::SetTimePostfixes(pieces);
}

std::optional<LocaleData> Locale::ReadLanguageFile(std::string_view a_lang, std::string* o_error) {
  const auto fail = [&](std::string a_reason) -> std::optional<LocaleData> {
    if (o_error) *o_error = fmt::format("language file Locale_{}: {}", a_lang, a_reason);
    return std::nullopt;
  };
  const std::optional<std::string> text = engine::TextResources::Load(fmt::format("Locale_{}", a_lang));
  if (!text) return fail("missing");
  if (text->empty()) return fail("empty");
  LocaleData parsed;
  std::string error;
  if (!FromJsonText(*text, parsed, &error)) return fail(error);
  if (parsed.langCode.empty()) return fail("the file names no language");
  return parsed;
}

engine::Routine Locale::LoadLanguageData(std::string a_lang, std::shared_ptr<LocaleData> o_localeData) {
  co_await engine::NextFrame{};
  std::string error;
  std::optional<LocaleData> parsed = ReadLanguageFile(a_lang, &error);
  if (!parsed) {
    engine::Log::Error(fmt::format("[ERROR] Can't load Language Data with Lang = {} ({})", a_lang, error));
    co_return;
  }
  // Without a record the file is still read and its errors logged; only the result is dropped.
  if (!o_localeData) co_return;
  o_localeData->langCode = std::move(parsed->langCode);
  o_localeData->data = std::move(parsed->data);
}

void Locale::InitLocaleDictionary(const LocaleData* a_data) {
  if (!a_data || a_data->data.empty()) return;
  // Built aside and moved in at the end, so the texts of the former language do not linger among
  // the new ones.
  Table table;
  table.reserve(a_data->data.size());
  for (const LocaleEntry& entry : a_data->data) {
    if (entry.sid.empty()) continue;
    table.try_emplace(entry.sid, entry.localeString);  // the first entry of an id wins
  }
  m_currentLocaleTable = std::move(table);
}

}  // namespace Ferrule
