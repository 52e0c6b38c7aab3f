#pragma once
// The JSON form of any value kept by the persistence layer: bools, 32-bit ints, floats,
// doubles, strings and enumerations (as their numbers) directly, and every other type
// through the to_json and from_json that come with it (found by argument-dependent lookup,
// as for the framework's records; standard containers of such types work as well).
//
// Reading is strict for the direct kinds: a value of another kind, or an int out of the
// 32-bit range, fails. A failed read leaves the target as it was: a movable type is read
// into a fresh value first, and a type that cannot move (a store) relies on its from_json
// reading into a fresh value and committing at its end, as every framework record does.

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "framework/json/json.h"
#include "framework/json/json_fields.h"
#include "framework/json/json_reader.h"
#include "framework/json/json_writer.h"

namespace Ferrule::stored_json {

template <class T>
Json ToJson(const T& a_value) {
  if constexpr (std::is_enum_v<T>) {
    return Json(static_cast<std::underlying_type_t<T>>(a_value));
  } else {
    return Json(a_value);
  }
}

template <class T>
std::string ToText(const T& a_value) {
  return WriteJson(ToJson(a_value));
}

namespace detail {

[[noreturn]] void ThrowKind(const Json& a_json, std::string_view a_expected);

template <class T>
void Read(const Json& a_json, T& o_value) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!a_json.is_boolean()) ThrowKind(a_json, "a boolean");
    o_value = a_json.get<bool>();
  } else if constexpr (std::is_same_v<T, std::int32_t>) {
    o_value = ReadInt32(a_json, "value");
  } else if constexpr (std::is_same_v<T, float>) {
    o_value = ReadFloat(a_json, "value");
  } else if constexpr (std::is_same_v<T, double>) {
    if (!a_json.is_number()) ThrowKind(a_json, "a number");
    o_value = a_json.get<double>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!a_json.is_string()) ThrowKind(a_json, "a string");
    o_value = a_json.get<std::string>();
  } else if constexpr (std::is_enum_v<T>) {
    o_value = static_cast<T>(ReadInt32(a_json, "value"));
  } else {
    a_json.get_to(o_value);
  }
}

}  // namespace detail

template <class T>
bool FromJson(const Json& a_json, T& o_value, std::string* o_error = nullptr) {
  try {
    if constexpr (std::is_default_constructible_v<T> && std::is_move_assignable_v<T>) {
      T fresh{};
      detail::Read(a_json, fresh);
      o_value = std::move(fresh);
    } else {
      detail::Read(a_json, o_value);
    }
  } catch (const std::exception& a_error) {
    if (o_error) *o_error = a_error.what();
    return false;
  }
  return true;
}

template <class T>
bool FromText(std::string_view a_text, T& o_value, std::string* o_error = nullptr) {
  Json json;
  if (!ParseJson(a_text, json, o_error)) return false;
  return FromJson(json, o_value, o_error);
}

}  // namespace Ferrule::stored_json
