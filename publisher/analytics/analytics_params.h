#pragma once
// AnalyticsParams: the parameters of one analytics event, in the order they were set: text
// keys with a text, integer, double, true/false or no value. The first analytics service
// receives them as the JSON text of this map.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace publisher {

class AnalyticsParams {
 public:
  using Value = std::variant<std::monostate, std::string, std::int64_t, double, bool>;

  AnalyticsParams() = default;

  // Each sets a key (replacing its value when it is already there, keeping its place).
  AnalyticsParams& Set(std::string_view a_key, std::string_view a_value) { return Put(a_key, std::string(a_value)); }
  AnalyticsParams& Set(std::string_view a_key, const char* a_value) { return Put(a_key, std::string(a_value ? a_value : "")); }
  AnalyticsParams& Set(std::string_view a_key, const std::string& a_value) { return Put(a_key, a_value); }
  AnalyticsParams& Set(std::string_view a_key, std::int64_t a_value) { return Put(a_key, a_value); }
  AnalyticsParams& Set(std::string_view a_key, int a_value) { return Put(a_key, static_cast<std::int64_t>(a_value)); }
  AnalyticsParams& Set(std::string_view a_key, double a_value) { return Put(a_key, a_value); }
  AnalyticsParams& Set(std::string_view a_key, bool a_value) { return Put(a_key, a_value); }
  AnalyticsParams& SetNone(std::string_view a_key) { return Put(a_key, std::monostate{}); }

  const std::vector<std::pair<std::string, Value>>& Entries() const { return m_entries; }
  const Value* Find(std::string_view a_key) const;
  bool Empty() const { return m_entries.empty(); }

  // The JSON object of the map, keys in order; no value is null.
  std::string ToJsonText() const;
  // A value as the debug log shows it: "null" for no value, "True"/"False" for flags.
  static std::string ValueText(const Value& a_value);

 private:
  AnalyticsParams& Put(std::string_view a_key, Value a_value);
  std::vector<std::pair<std::string, Value>> m_entries;
};

}  // namespace publisher
