/*
 * Gives typed, checked access to JSON configuration and throws a ConfigError naming the path of
 * the first problem. ConfigNode converts a single value, while ConfigObject wraps an object and
 * remembers which keys were asked for. A reader fetches all its fields and calls Finish last,
 * which refuses every key that was not asked for, so misspelt fields do not pass unnoticed. The
 * free Read functions build items, curves, colours and lists on top of these two.
 */
#include "game/core/configs/config_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "framework/json/json_big_integer.h"

namespace game {
namespace {

std::string KindOf(const Ferrule::Json& a_value) {
  // Asked first, so a big integer is reported as an integer whatever JSON kind holds it.
  if (Ferrule::IsBigIntegerLiteral(a_value)) return "an integer";
  if (a_value.is_number_integer() || a_value.is_number_unsigned()) return "an integer";
  if (a_value.is_number_float()) return "a number";
  if (a_value.is_string()) return "a string";
  if (a_value.is_boolean()) return "a boolean";
  if (a_value.is_array()) return "an array";
  if (a_value.is_object()) return "an object";
  return "null";
}

int HexDigit(char a_char) {
  if (a_char >= '0' && a_char <= '9') return a_char - '0';
  if (a_char >= 'a' && a_char <= 'f') return a_char - 'a' + 10;
  if (a_char >= 'A' && a_char <= 'F') return a_char - 'A' + 10;
  return -1;
}

}  // namespace

std::string IndexPath(std::string_view a_path, std::size_t a_index) { return fmt::format("{}[{}]", a_path, a_index); }

// Paths grow as readers descend: key "id" under "data[2]" gives "data[2].id", and a key of the
// unnamed top object stands alone without a leading dot.
std::string FieldPath(std::string_view a_path, std::string_view a_key) {
  if (a_path.empty()) return std::string(a_key);
  return fmt::format("{}.{}", a_path, a_key);
}

// This always throws, and the conversions rely on it: the code after a failed check assumes that
// the check held.
void FailAt(std::string_view a_path, std::string_view a_problem) {
  throw ConfigError(fmt::format("{}: {}", a_path.empty() ? std::string_view("(top)") : a_path, a_problem));
}

void ConfigNode::Fail(std::string_view a_problem) const { FailAt(m_path, a_problem); }

std::string ConfigNode::AsString() const {
  if (!m_value->is_string()) Fail("expected a string, found " + KindOf(*m_value));
  return m_value->get<std::string>();
}

std::string ConfigNode::AsId() const {
  std::string text = AsString();
  if (text.empty()) Fail("must not be empty");
  return text;
}

bool ConfigNode::AsBool() const {
  if (!m_value->is_boolean()) Fail("expected a boolean, found " + KindOf(*m_value));
  return m_value->get<bool>();
}

std::int32_t ConfigNode::AsInt() const {
  constexpr std::int64_t kLow = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kHigh = std::numeric_limits<std::int32_t>::max();
  // The JSON library also reports unsigned numbers as integers, so this case comes first. Read as
  // signed, a value above the 64-bit signed maximum would wrap and could slip past the range
  // check.
  if (m_value->is_number_unsigned()) {
    const auto value = m_value->get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(kHigh)) Fail(fmt::format("{} is beyond the 32-bit range", value));
    return static_cast<std::int32_t>(value);
  }
  if (m_value->is_number_integer()) {
    const auto value = m_value->get<std::int64_t>();
    if (value < kLow || value > kHigh) Fail(fmt::format("{} is beyond the 32-bit range", value));
    return static_cast<std::int32_t>(value);
  }
  if (Ferrule::IsBigIntegerLiteral(*m_value)) Fail("the integer is beyond the 32-bit range");
  // Floating-point numbers end here as well, so 3.0 is refused rather than converted. No return
  // follows because Fail throws.
  Fail("expected an integer, found " + KindOf(*m_value));
}

float ConfigNode::AsFloat() const {
  if (!m_value->is_number()) Fail("expected a number, found " + KindOf(*m_value));
  const double value = m_value->get<double>();
  // The range is checked while the value is still a double, because narrowing one beyond the float
  // range is undefined. 1e39 is refused, as the largest float is about 3.4e38.
  if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
    Fail(fmt::format("{} is beyond the single-precision range", value));
  }
  return static_cast<float>(value);
}

mpz_class ConfigNode::AsBigInteger() const {
  mpz_class value;
  if (!Ferrule::BigIntegerFromJson(*m_value, value)) Fail("expected an integer, found " + KindOf(*m_value));
  return value;
}

std::vector<ConfigNode> ConfigNode::AsArray() const {
  if (!m_value->is_array()) Fail("expected an array, found " + KindOf(*m_value));
  std::vector<ConfigNode> elements;
  elements.reserve(m_value->size());
  for (std::size_t index = 0; index < m_value->size(); ++index) {
    // Each element carries its index in its path, so an error deep in a list points at the exact
    // entry.
    elements.emplace_back((*m_value)[index], IndexPath(m_path, index));
  }
  return elements;
}

ConfigObject::ConfigObject(const ConfigNode& a_node) : m_node(a_node) {
  if (!a_node.Value().is_object()) a_node.Fail("expected an object, found " + KindOf(a_node.Value()));
}

std::optional<ConfigNode> ConfigObject::Find(std::string_view a_key) {
  // The key is marked even when the field turns out to be absent or null, so an explicit null does
  // not make Finish fail.
  Ignore(a_key);
  const Ferrule::Json& object = m_node.Value();
  const auto it = object.find(std::string(a_key));
  if (it == object.end() || it->is_null()) return std::nullopt;
  return ConfigNode(*it, FieldPath(m_node.Path(), a_key));
}

ConfigNode ConfigObject::Get(std::string_view a_key) {
  std::optional<ConfigNode> field = Find(a_key);
  // The failure is raised on the object, since a missing field has no node of its own. A null
  // field counts as missing too.
  if (!field) m_node.Fail(fmt::format("the field \"{}\" is missing", a_key));
  return *field;
}

void ConfigObject::Ignore(std::string_view a_key) {
  if (std::find(m_used.begin(), m_used.end(), a_key) == m_used.end()) m_used.emplace_back(a_key);
}

// The default stands in only for an absent or null field. A value of the wrong kind still throws,
// and the same goes for IntOr and FloatOr.
std::string ConfigObject::StringOr(std::string_view a_key, std::string a_default) {
  const std::optional<ConfigNode> field = Find(a_key);
  return field ? field->AsString() : std::move(a_default);
}

std::int32_t ConfigObject::IntOr(std::string_view a_key, std::int32_t a_default) {
  const std::optional<ConfigNode> field = Find(a_key);
  return field ? field->AsInt() : a_default;
}

float ConfigObject::FloatOr(std::string_view a_key, float a_default) {
  const std::optional<ConfigNode> field = Find(a_key);
  return field ? field->AsFloat() : a_default;
}

// Only keys already passed to Find or Ignore are accepted, so a reader must call this after its
// last read; a field fetched later would be refused as unknown.
void ConfigObject::Finish() const {
  for (const auto& [key, value] : m_node.Value().items()) {
    if (std::find(m_used.begin(), m_used.end(), key) == m_used.end()) {
      m_node.Fail(fmt::format("the field \"{}\" is not known here", key));
    }
  }
}

Ferrule::Item ReadItem(const ConfigNode& a_node) {
  ConfigObject object(a_node);
  Ferrule::Item item;
  item.type = object.Id("type");
  item.id = object.Id("id");
  item.amount = object.IntOr("amount", 0);
  item.max = object.IntOr("max", 0);
  // The joined key may appear in the data, but it is accepted without being read or compared with
  // type and id.
  object.Ignore("TypeIDPair");
  object.Finish();
  return item;
}

std::vector<Ferrule::Item> ReadItems(const ConfigNode& a_node) {
  return a_node.AsList<Ferrule::Item>(ReadItem);
}

Ferrule::ItemsList ReadItemsList(const ConfigNode& a_node) {
  ConfigObject object(a_node);
  Ferrule::ItemsList list;
  list.items = ReadItems(object.Get("items"));
  object.Finish();
  return list;
}

// Each coefficient may be left out and then counts as 0, so {"c": 2} is a constant curve and {} is
// zero at every level.
Ferrule::QuadraticFunction ReadQuadratic(const ConfigNode& a_node) {
  ConfigObject object(a_node);
  Ferrule::QuadraticFunction function;
  function.a = object.FloatOr("a", 0.0f);
  function.b = object.FloatOr("b", 0.0f);
  function.c = object.FloatOr("c", 0.0f);
  object.Finish();
  return function;
}

engine::Color ReadColor(const ConfigNode& a_node) {
  const std::string text = a_node.AsString();
  // The length test comes first, so text[0] is read only when the string has 7 or 9 characters.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') a_node.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
  float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  // Seven characters give three passes and nine give four, so without an alpha pair the fourth
  // channel keeps its preset 1.
  for (std::size_t channel = 0; channel * 2 + 1 < text.size(); ++channel) {
    const int high = HexDigit(text[1 + channel * 2]);
    const int low = HexDigit(text[2 + channel * 2]);
    if (high < 0 || low < 0) a_node.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    // Two hex digits make 0 to 255, scaled to 0 to 1: "80" is 8·16 + 0 = 128, about 0.502.
    channels[channel] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  return {channels[0], channels[1], channels[2], channels[3]};
}

std::vector<std::string> ReadStrings(const ConfigNode& a_node) {
  return a_node.AsList<std::string>([](const ConfigNode& a_element) { return a_element.AsString(); });
}

}  // namespace game
