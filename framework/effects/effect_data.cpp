/*
 * Turns one authored payload entry into an attribute modifier. ParseModifier splits the entry at
 * "|", then hands the fields to small parsers that return nothing on bad input. The attribute,
 * type and value must all parse or the entry is dropped, while a bad flag costs only itself.
 */
#include "framework/effects/effect_data.h"

#include <cctype>
#include <charconv>
#include <utility>

#include "framework/extensions/extension_methods.h"

namespace Ferrule {
namespace {

// Empty parts are kept, so "a||b" gives three parts and an empty text gives one. The parts are
// views into a_text and must not outlive it.
std::vector<std::string_view> Split(std::string_view a_text, char a_separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = a_text.find(a_separator, start);
    if (end == std::string_view::npos) {
      parts.push_back(a_text.substr(start));
      return parts;
    }
    parts.push_back(a_text.substr(start, end - start));
    start = end + 1;
  }
}

// The characters are cast to unsigned char because std::isspace is undefined for negative values.
std::string_view Trim(std::string_view a_text) {
  while (!a_text.empty() && std::isspace(static_cast<unsigned char>(a_text.front()))) a_text.remove_prefix(1);
  while (!a_text.empty() && std::isspace(static_cast<unsigned char>(a_text.back()))) a_text.remove_suffix(1);
  return a_text;
}

std::optional<std::int32_t> ParseInt(std::string_view a_text) {
  a_text = Trim(a_text);
  // std::from_chars accepts a minus sign but not a plus, so the plus is removed first.
  if (!a_text.empty() && a_text.front() == '+') a_text.remove_prefix(1);
  std::int32_t value = 0;
  const char* end = a_text.data() + a_text.size();
  const auto [stop, error] = std::from_chars(a_text.data(), end, value);
  // The whole text must be used up: "12a" stops early and is refused, as is a number too large for
  // 32 bits.
  if (a_text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// A name of the enumeration, or its number.
template <class Enum, std::size_t N>
std::optional<Enum> ParseEnum(std::string_view a_text, const std::pair<std::string_view, Enum> (&a_names)[N]) {
  a_text = Trim(a_text);
  // Names are compared exactly, case included, before the text is tried as a number.
  for (const auto& [name, value] : a_names) {
    if (name == a_text) return value;
  }
  if (const std::optional<std::int32_t> number = ParseInt(a_text)) return static_cast<Enum>(*number);
  return std::nullopt;
}

constexpr std::pair<std::string_view, EModifierType> kTypes[] = {
    {"NONE", EModifierType::NONE}, {"ADD", EModifierType::ADD}, {"MULTIPLY", EModifierType::MULTIPLY}, {"SET", EModifierType::SET}};

constexpr std::pair<std::string_view, EPayloadFlags> kFlags[] = {
    {"NONE", EPayloadFlags::NONE},   {"CLAMP", EPayloadFlags::CLAMP}, {"CRIT", EPayloadFlags::CRIT},
    {"FIRE", EPayloadFlags::FIRE},   {"ICE", EPayloadFlags::ICE},     {"ROUND", EPayloadFlags::ROUND},
    {"RANGE", EPayloadFlags::RANGE}, {"MELEE", EPayloadFlags::MELEE}, {"OVERFLOW", EPayloadFlags::OVERFLOW}};

}  // namespace

// For example, "3|ADD|1,5|CLAMP,FIRE" gives attribute 3, type ADD, value 1.5 and both flags. The
// comma in the value survives because the entry is first split at "|" alone.
std::optional<AttributeModifier> EffectData::ParseModifier(std::string_view a_entry) {
  if (a_entry.empty()) return std::nullopt;
  const std::vector<std::string_view> fields = Split(a_entry, '|');
  if (fields.size() < 3) return std::nullopt;
  const std::optional<std::int32_t> attribute = ParseInt(fields[0]);
  const std::optional<EModifierType> type = ParseEnum(fields[1], kTypes);
  float value = 0.0f;
  if (!attribute || !type || !ExtensionMethods::TryParseFloat(fields[2], value)) return std::nullopt;
  AttributeModifier modifier;
  modifier.attribute = *attribute;
  modifier.type = *type;
  modifier.value = value;
  if (fields.size() == 4) {
    for (std::string_view flag : Split(fields[3], ',')) {
      // Flags are combined bit by bit, so their order and repeats do not matter.
      if (const std::optional<EPayloadFlags> parsed = ParseEnum(flag, kFlags)) modifier.flags = modifier.flags | *parsed;
    }
  }
  return modifier;
}

}  // namespace Ferrule
