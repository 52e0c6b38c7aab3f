/*
 * Keeps an event's parameters as a plain list of pairs, searched from the front, so they stay in
 * the order they were first set. Put replaces the value of a key that is already there and adds
 * other keys at the end. The two text methods choose their output by the type held in the variant.
 */
#include "publisher/analytics/analytics_params.h"

#include <fmt/format.h>

#include "framework/json/json.h"
#include "framework/json/json_writer.h"

namespace publisher {

AnalyticsParams& AnalyticsParams::Put(std::string_view a_key, Value a_value) {
  for (auto& [key, value] : m_entries) {
    if (key == a_key) {
      value = std::move(a_value);
      return *this;
    }
  }
  m_entries.emplace_back(std::string(a_key), std::move(a_value));
  return *this;
}

const AnalyticsParams::Value* AnalyticsParams::Find(std::string_view a_key) const {
  for (const auto& [key, value] : m_entries) {
    if (key == a_key) return &value;
  }
  return nullptr;
}

std::string AnalyticsParams::ToJsonText() const {
  // Starting from an object keeps the result an object when there are no entries.
  Ferrule::Json json = Ferrule::Json::object();
  for (const auto& entry : m_entries) {
    // A named reference, not a structured binding: clang before 16 cannot capture those.
    const auto& key = entry.first;
    std::visit(
        [&](const auto& a_value) {
          using T = std::decay_t<decltype(a_value)>;
          if constexpr (std::is_same_v<T, std::monostate>) {
            json[key] = nullptr;
          } else {
            json[key] = a_value;
          }
        },
        entry.second);
  }
  return Ferrule::WriteJson(json);
}

std::string AnalyticsParams::ValueText(const Value& a_value) {
  return std::visit(
      [](const auto& a_v) -> std::string {
        using T = std::decay_t<decltype(a_v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return "null";
        } else if constexpr (std::is_same_v<T, bool>) {
          // This case must come before the general one, which would print flags as "true" and
          // "false".
          return a_v ? "True" : "False";
        } else if constexpr (std::is_same_v<T, std::string>) {
          return a_v;
        } else {
          return fmt::format("{}", a_v);
        }
      },
      a_value);
}

}  // namespace publisher
