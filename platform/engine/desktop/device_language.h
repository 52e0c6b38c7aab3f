#pragma once
// DeviceLanguage: the language the player's system is set to, as the game asks for it to
// choose its own language. On the desktop it comes from the locale environment: the first
// non-empty of LC_ALL, LC_MESSAGES and LANG, in the form language[_TERRITORY][.codeset][@modifier]
// (en_GB.UTF-8, zh_TW, pt_BR). "C", "POSIX", an empty environment and unknown languages
// give Unknown. Chinese tells the two scripts apart by territory: TW, HK and MO are
// Traditional, CN and SG Simplified, no territory plain Chinese.

#include <functional>
#include <optional>
#include <string_view>

namespace engine {

enum class DeviceLanguage {
  Unknown,
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  ChineseSimplified,
  ChineseTraditional,
  Croatian,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hindi,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Malay,
  Norwegian,
  Persian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  Serbian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
};

// The language's English name ("Chinese Traditional", "Unknown").
std::string_view DeviceLanguageName(DeviceLanguage a_language);

// The language of one locale name.
DeviceLanguage DeviceLanguageFromLocale(std::string_view a_locale);

// Reads a variable of the environment; null when it is not set.
using EnvironmentReader = std::function<const char*(const char* a_name)>;
// The language of the environment read through a_read (the process environment when empty).
DeviceLanguage DeviceLanguageFromEnvironment(const EnvironmentReader& a_read = {});

// The device language the game sees: the override when one is set, else the environment's.
DeviceLanguage CurrentDeviceLanguage();
// For tests and the command line; none goes back to the environment.
void OverrideDeviceLanguage(std::optional<DeviceLanguage> a_language);

}  // namespace engine
