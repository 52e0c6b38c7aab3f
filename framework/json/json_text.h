#pragma once
// The text route of stored records: ToJsonText and FromJsonText for any type with to_json
// and from_json (found by argument-dependent lookup). Reading never throws: a bad text or a
// record that does not fit gives false with the reason, and the target is left as it was
// (every from_json of the framework reads into a fresh value and commits at its end).

#include <exception>
#include <string>
#include <string_view>

#include "framework/json/json.h"
#include "framework/json/json_big_integer.h"
#include "framework/json/json_fields.h"
#include "framework/json/json_reader.h"
#include "framework/json/json_writer.h"

namespace Ferrule {

template <class T>
std::string ToJsonText(const T& a_value) {
  Json json;
  to_json(json, a_value);
  return WriteJson(json);
}

template <class T>
bool FromJsonText(std::string_view a_text, T& o_value, std::string* o_error = nullptr) {
  Json json;
  if (!ParseJson(a_text, json, o_error)) return false;
  try {
    from_json(json, o_value);
  } catch (const std::exception& a_error) {
    if (o_error) *o_error = a_error.what();
    return false;
  }
  return true;
}

}  // namespace Ferrule
