#pragma once
// ELang: the languages the game can be shown in, stored as a 32-bit number in the "LANG"
// preference. A language's name is its enumerator's name ("EN", "KO"); it names the
// language file and is the file's langCode.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Ferrule::Constants {

enum class ELang : std::int32_t {
  NONE = 0,
  EN = 1,
  RU = 2,
  TR = 3,
  ES = 4,
  PT = 5,
  ID = 6,
  FR = 7,
  JA = 8,
  IT = 9,
  DE = 10,
  HI = 11,
  ZH = 12,
  KO = 13,
};

}  // namespace Ferrule::Constants

namespace Ferrule {

// The language's name, or the decimal digits of a number that names no language.
std::string LangName(Constants::ELang a_lang);
// The language whose name is exactly a_name, or the value of a decimal number; none for
// anything else.
std::optional<Constants::ELang> LangFromName(std::string_view a_name);

}  // namespace Ferrule
