#pragma once
// Field readers for the from_json functions of stored records. A missing key or a null
// value leaves the field at its default (records grow new fields over time); a value of the
// wrong kind or out of the field's range throws JsonFormatError, which FromJsonText turns
// into a failed read.

#include <gmpxx.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/json/json.h"

namespace Ferrule {

class JsonFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// a_value itself when it is an object; throws naming a_what otherwise.
const Json& RequireObject(const Json& a_value, std::string_view a_what);

// The member a_key of an object, or null when it is absent.
const Json* FindField(const Json& a_object, std::string_view a_key);

void ReadField(const Json& a_object, std::string_view a_key, std::string& o_value);
void ReadField(const Json& a_object, std::string_view a_key, bool& o_value);
void ReadField(const Json& a_object, std::string_view a_key, std::int32_t& o_value);
void ReadField(const Json& a_object, std::string_view a_key, float& o_value);
void ReadField(const Json& a_object, std::string_view a_key, mpz_class& o_value);

// Conversions of single values, with the same rules.
std::int32_t ReadInt32(const Json& a_value, std::string_view a_what);
float ReadFloat(const Json& a_value, std::string_view a_what);

}  // namespace Ferrule
