/*
 * Turns a locale name into a DeviceLanguage and keeps one optional override for the whole process.
 * Without an override, CurrentDeviceLanguage reads the environment anew on each call, takes the
 * value of one variable and hands it to DeviceLanguageFromLocale, which cuts out language and
 * territory and looks the language up in kCodes. Text that matches no row is not an error but ends
 * as Unknown.
 */
#include "platform/engine/desktop/device_language.h"

#include <array>
#include <cstdlib>
#include <string>
#include <utility>

namespace engine {
namespace {

// Presence is what counts, not the value: an override holding Unknown still hides the environment.
std::optional<DeviceLanguage> g_override;

// A row of the lookup table. Codes must be lowercase, since they are compared exactly with
// lowercased text. Several codes may lead to one language.
struct CodeEntry {
  std::string_view code;  // ISO 639 code as locales write it
  DeviceLanguage language;
};

// Older locales still use the withdrawn codes iw, in and no.
constexpr std::array kCodes{
    CodeEntry{"af", DeviceLanguage::Afrikaans},  CodeEntry{"ar", DeviceLanguage::Arabic},
    CodeEntry{"eu", DeviceLanguage::Basque},     CodeEntry{"be", DeviceLanguage::Belarusian},
    CodeEntry{"bg", DeviceLanguage::Bulgarian},  CodeEntry{"ca", DeviceLanguage::Catalan},
    CodeEntry{"hr", DeviceLanguage::Croatian},   CodeEntry{"cs", DeviceLanguage::Czech},
    CodeEntry{"da", DeviceLanguage::Danish},     CodeEntry{"nl", DeviceLanguage::Dutch},
    CodeEntry{"en", DeviceLanguage::English},    CodeEntry{"et", DeviceLanguage::Estonian},
    CodeEntry{"fi", DeviceLanguage::Finnish},    CodeEntry{"fr", DeviceLanguage::French},
    CodeEntry{"de", DeviceLanguage::German},     CodeEntry{"el", DeviceLanguage::Greek},
    CodeEntry{"he", DeviceLanguage::Hebrew},     CodeEntry{"iw", DeviceLanguage::Hebrew},
    CodeEntry{"hi", DeviceLanguage::Hindi},      CodeEntry{"hu", DeviceLanguage::Hungarian},
    CodeEntry{"is", DeviceLanguage::Icelandic},  CodeEntry{"id", DeviceLanguage::Indonesian},
    CodeEntry{"in", DeviceLanguage::Indonesian}, CodeEntry{"it", DeviceLanguage::Italian},
    CodeEntry{"ja", DeviceLanguage::Japanese},   CodeEntry{"ko", DeviceLanguage::Korean},
    CodeEntry{"lv", DeviceLanguage::Latvian},    CodeEntry{"lt", DeviceLanguage::Lithuanian},
    CodeEntry{"ms", DeviceLanguage::Malay},      CodeEntry{"nb", DeviceLanguage::Norwegian},
    CodeEntry{"nn", DeviceLanguage::Norwegian},  CodeEntry{"no", DeviceLanguage::Norwegian},
    CodeEntry{"fa", DeviceLanguage::Persian},    CodeEntry{"pl", DeviceLanguage::Polish},
    CodeEntry{"pt", DeviceLanguage::Portuguese}, CodeEntry{"ro", DeviceLanguage::Romanian},
    CodeEntry{"ru", DeviceLanguage::Russian},    CodeEntry{"sr", DeviceLanguage::Serbian},
    CodeEntry{"sk", DeviceLanguage::Slovak},     CodeEntry{"sl", DeviceLanguage::Slovenian},
    CodeEntry{"es", DeviceLanguage::Spanish},    CodeEntry{"sv", DeviceLanguage::Swedish},
    CodeEntry{"th", DeviceLanguage::Thai},       CodeEntry{"tr", DeviceLanguage::Turkish},
    CodeEntry{"uk", DeviceLanguage::Ukrainian},  CodeEntry{"vi", DeviceLanguage::Vietnamese},
    CodeEntry{"zh", DeviceLanguage::Chinese},
};

// Changes only ASCII letters and leaves other bytes alone, so the result does not depend on the C
// locale in force, as std::tolower would.
std::string Lower(std::string_view a_text) {
  std::string lower(a_text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// Expects the bare territory with no codeset or modifier, in either case: "TW" and "tw" give the
// same answer. An empty or unlisted territory falls through to plain Chinese.
DeviceLanguage ChineseFor(std::string_view a_territory) {
  const std::string territory = Lower(a_territory);
  if (territory == "tw" || territory == "hk" || territory == "mo") return DeviceLanguage::ChineseTraditional;
  if (territory == "cn" || territory == "sg") return DeviceLanguage::ChineseSimplified;
  return DeviceLanguage::Chinese;
}

}  // namespace

// The views point at string literals, so they stay valid for the life of the program. The switch
// has no default, which lets compilers warn when a new enumerator lacks a name; the return after
// it serves values outside the enumeration.
std::string_view DeviceLanguageName(DeviceLanguage a_language) {
  switch (a_language) {
    case DeviceLanguage::Unknown: return "Unknown";
    case DeviceLanguage::Afrikaans: return "Afrikaans";
    case DeviceLanguage::Arabic: return "Arabic";
    case DeviceLanguage::Basque: return "Basque";
    case DeviceLanguage::Belarusian: return "Belarusian";
    case DeviceLanguage::Bulgarian: return "Bulgarian";
    case DeviceLanguage::Catalan: return "Catalan";
    case DeviceLanguage::Chinese: return "Chinese";
    case DeviceLanguage::ChineseSimplified: return "Chinese Simplified";
    case DeviceLanguage::ChineseTraditional: return "Chinese Traditional";
    case DeviceLanguage::Croatian: return "Croatian";
    case DeviceLanguage::Czech: return "Czech";
    case DeviceLanguage::Danish: return "Danish";
    case DeviceLanguage::Dutch: return "Dutch";
    case DeviceLanguage::English: return "English";
    case DeviceLanguage::Estonian: return "Estonian";
    case DeviceLanguage::Finnish: return "Finnish";
    case DeviceLanguage::French: return "French";
    case DeviceLanguage::German: return "German";
    case DeviceLanguage::Greek: return "Greek";
    case DeviceLanguage::Hebrew: return "Hebrew";
    case DeviceLanguage::Hindi: return "Hindi";
    case DeviceLanguage::Hungarian: return "Hungarian";
    case DeviceLanguage::Icelandic: return "Icelandic";
    case DeviceLanguage::Indonesian: return "Indonesian";
    case DeviceLanguage::Italian: return "Italian";
    case DeviceLanguage::Japanese: return "Japanese";
    case DeviceLanguage::Korean: return "Korean";
    case DeviceLanguage::Latvian: return "Latvian";
    case DeviceLanguage::Lithuanian: return "Lithuanian";
    case DeviceLanguage::Malay: return "Malay";
    case DeviceLanguage::Norwegian: return "Norwegian";
    case DeviceLanguage::Persian: return "Persian";
    case DeviceLanguage::Polish: return "Polish";
    case DeviceLanguage::Portuguese: return "Portuguese";
    case DeviceLanguage::Romanian: return "Romanian";
    case DeviceLanguage::Russian: return "Russian";
    case DeviceLanguage::Serbian: return "Serbian";
    case DeviceLanguage::Slovak: return "Slovak";
    case DeviceLanguage::Slovenian: return "Slovenian";
    case DeviceLanguage::Spanish: return "Spanish";
    case DeviceLanguage::Swedish: return "Swedish";
    case DeviceLanguage::Thai: return "Thai";
    case DeviceLanguage::Turkish: return "Turkish";
    case DeviceLanguage::Ukrainian: return "Ukrainian";
    case DeviceLanguage::Vietnamese: return "Vietnamese";
  }
  return "Unknown";
}

DeviceLanguage DeviceLanguageFromLocale(std::string_view a_locale) {
  // language[_TERRITORY][.codeset][@modifier]; a hyphen is taken like the underscore.
  const std::size_t languageEnd = a_locale.find_first_of("_-.@");
  // Without a separator languageEnd is npos and substr takes the whole name. An empty name gives
  // an empty language, which matches no row.
  const std::string language = Lower(a_locale.substr(0, languageEnd));
  std::string_view territory;
  // Only an underscore or hyphen introduces a territory; in "zh.UTF-8" the dot comes first, so the
  // codeset is not mistaken for one. The npos test must stay ahead of the indexing.
  if (languageEnd != std::string_view::npos && (a_locale[languageEnd] == '_' || a_locale[languageEnd] == '-')) {
    territory = a_locale.substr(languageEnd + 1);
    // For "zh_TW.UTF-8" the language ends at 2, the rest is "TW.UTF-8", and the cut at the dot
    // leaves "TW". With no dot or at sign the search gives npos and the rest is kept whole.
    territory = territory.substr(0, territory.find_first_of(".@"));
  }
  for (const CodeEntry& entry : kCodes) {
    // The whole code has to match, so "english" does not pass as "en".
    if (entry.code != language) continue;
    return entry.language == DeviceLanguage::Chinese ? ChineseFor(territory) : entry.language;
  }
  return DeviceLanguage::Unknown;
}

DeviceLanguage DeviceLanguageFromEnvironment(const EnvironmentReader& a_read) {
  // The order is the precedence: LC_ALL overrides the category variable, and LANG is the fallback.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = a_read ? a_read(name) : std::getenv(name);
    // An empty value counts as unset and the search goes on. The first non-empty one ends it even
    // when its language is Unknown, so LC_MESSAGES=C hides LANG=ru_RU. The text is parsed before
    // the next read and no pointer to it is kept.
    if (value != nullptr && value[0] != '\0') return DeviceLanguageFromLocale(value);
  }
  return DeviceLanguage::Unknown;
}

DeviceLanguage CurrentDeviceLanguage() { return g_override ? *g_override : DeviceLanguageFromEnvironment(); }

void OverrideDeviceLanguage(std::optional<DeviceLanguage> a_language) { g_override = a_language; }

}  // namespace engine
