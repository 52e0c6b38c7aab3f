/*
 * Translates between ELang values and their names through one table that serves both directions.
 * Values outside the table are written as decimal digits, which LangFromName reads back, so any
 * value survives the round trip.
 */
#include "framework/locale/lang.h"

#include <array>
#include <charconv>
#include <utility>

namespace Ferrule {
namespace {

using Constants::ELang;

constexpr std::array<std::pair<ELang, std::string_view>, 14> kNames{{
    {ELang::NONE, "NONE"},
    {ELang::EN, "EN"},
    {ELang::RU, "RU"},
    {ELang::TR, "TR"},
    {ELang::ES, "ES"},
    {ELang::PT, "PT"},
    {ELang::ID, "ID"},
    {ELang::FR, "FR"},
    {ELang::JA, "JA"},
    {ELang::IT, "IT"},
    {ELang::DE, "DE"},
    {ELang::HI, "HI"},
    {ELang::ZH, "ZH"},
    {ELang::KO, "KO"},
}};

}  // namespace

std::string LangName(ELang a_lang) {
  for (const auto& [lang, name] : kNames) {
    if (lang == a_lang) return std::string(name);
  }
  return std::to_string(static_cast<std::int32_t>(a_lang));
}

std::optional<ELang> LangFromName(std::string_view a_name) {
  for (const auto& [lang, name] : kNames) {
    if (name == a_name) return lang;
  }
  std::int32_t value = 0;
  const char* end = a_name.data() + a_name.size();
  const auto [at, error] = std::from_chars(a_name.data(), end, value);
  // Parsing stops at the first character that is no digit, so "1x" is caught by the end check; a
  // number too large for 32 bits is caught by the error.
  if (a_name.empty() || error != std::errc() || at != end) return std::nullopt;
  return static_cast<ELang>(value);
}

}  // namespace Ferrule
