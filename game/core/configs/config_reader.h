#pragma once
// Strict reading of the configuration tables' JSON. Every value is reached through a node
// that knows its path from the top of the file ("data[2].hpFunction.b"), so a refusal names
// the field that caused it.
//
// Rules the table readers follow:
// - An object is read through ConfigObject, which refuses any key that nobody read: a
//   misspelt key would otherwise leave its field silently at its default.
// - Required fields use Get, fields with a default use Find; a null value counts as absent.
// - Numbers keep the range of their field: a 32-bit field refuses larger integers and a
//   single-precision field refuses values beyond its range, never wrapping or going
//   infinite.
// - Every problem throws ConfigError; the loader turns it into one message per file.

#include <gmpxx.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/items/item.h"
#include "framework/items/items_list.h"
#include "framework/json/json.h"
#include "framework/utils/curves.h"
#include "platform/engine/core/math.h"

namespace game {

// A refused configuration value; what() is "<field path>: <problem>".
class ConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ConfigNode {
 public:
  ConfigNode(const Ferrule::Json& a_value, std::string a_path) : m_value(&a_value), m_path(std::move(a_path)) {}

  const Ferrule::Json& Value() const { return *m_value; }
  const std::string& Path() const { return m_path; }
  bool IsNull() const { return m_value->is_null(); }

  // Throws ConfigError naming this node.
  [[noreturn]] void Fail(std::string_view a_problem) const;

  std::string AsString() const;
  // A string that is not empty.
  std::string AsId() const;
  bool AsBool() const;
  std::int32_t AsInt() const;
  float AsFloat() const;
  mpz_class AsBigInteger() const;
  // The elements of an array, each with its index in its path.
  std::vector<ConfigNode> AsArray() const;

  template <class T>
  std::vector<T> AsList(const std::function<T(const ConfigNode&)>& a_read) const {
    std::vector<T> values;
    for (const ConfigNode& element : AsArray()) values.push_back(a_read(element));
    return values;
  }

 private:
  const Ferrule::Json* m_value;
  std::string m_path;
};

// The members of one JSON object, read once each.
class ConfigObject {
 public:
  explicit ConfigObject(const ConfigNode& a_node);

  const ConfigNode& Node() const { return m_node; }
  [[noreturn]] void Fail(std::string_view a_problem) const { m_node.Fail(a_problem); }

  // The member, or a refusal when it is absent or null.
  ConfigNode Get(std::string_view a_key);
  // The member, or none when it is absent or null.
  std::optional<ConfigNode> Find(std::string_view a_key);
  // Marks a key as known without reading it (fields that readers of the file may see but
  // the game recomputes, such as an item's "TypeIDPair").
  void Ignore(std::string_view a_key);

  std::string String(std::string_view a_key) { return Get(a_key).AsString(); }
  std::string Id(std::string_view a_key) { return Get(a_key).AsId(); }
  std::int32_t Int(std::string_view a_key) { return Get(a_key).AsInt(); }
  float Float(std::string_view a_key) { return Get(a_key).AsFloat(); }
  std::string StringOr(std::string_view a_key, std::string a_default);
  std::int32_t IntOr(std::string_view a_key, std::int32_t a_default);
  float FloatOr(std::string_view a_key, float a_default);

  // Refuses the first member that was neither read nor ignored.
  void Finish() const;

 private:
  ConfigNode m_node;
  std::vector<std::string> m_used;
};

// The records that many tables share.

// {"type","id","amount","max"}: type and id must not be empty; amount and max default to 0.
Ferrule::Item ReadItem(const ConfigNode& a_node);
std::vector<Ferrule::Item> ReadItems(const ConfigNode& a_node);
// {"items":[item,...]}.
Ferrule::ItemsList ReadItemsList(const ConfigNode& a_node);
// {"a","b","c"}, a missing coefficient 0.
Ferrule::QuadraticFunction ReadQuadratic(const ConfigNode& a_node);
// "#RRGGBB" or "#RRGGBBAA".
engine::Color ReadColor(const ConfigNode& a_node);
std::vector<std::string> ReadStrings(const ConfigNode& a_node);

// Throws ConfigError for the field at a_path (for checks that span several fields).
[[noreturn]] void FailAt(std::string_view a_path, std::string_view a_problem);

// Child paths: "data" + "[2]" and "data[2]" + ".id".
std::string IndexPath(std::string_view a_path, std::size_t a_index);
std::string FieldPath(std::string_view a_path, std::string_view a_key);

}  // namespace game
