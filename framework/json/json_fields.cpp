/*
 * Converts members of a Json object into typed C++ fields. The ReadField overloads follow one
 * path: FindField looks the key up, a missing or null member returns with the target untouched,
 * and otherwise the kind is checked before the assignment. Narrow numbers go through ReadInt32 and
 * ReadFloat, big integers through BigIntegerFromJson. Mismatches end in Throw, which puts the
 * field name in front of the problem.
 */
#include "framework/json/json_fields.h"

#include <cmath>
#include <limits>

#include "framework/json/json_big_integer.h"

namespace Ferrule {
namespace {

[[noreturn]] void Throw(std::string_view a_what, std::string_view a_problem) {
  throw JsonFormatError(std::string(a_what) + ": " + std::string(a_problem));
}

}  // namespace

const Json& RequireObject(const Json& a_value, std::string_view a_what) {
  if (!a_value.is_object()) Throw(a_what, std::string("expected an object, found ") + a_value.type_name());
  return a_value;
}

const Json* FindField(const Json& a_object, std::string_view a_key) {
  if (!a_object.is_object()) return nullptr;
  // A linear scan, so each lookup costs time in the member count. The returned pointer refers into
  // a_object and is valid only while that member stays in place.
  for (const auto& [key, value] : a_object.items()) {
    if (key == a_key) return &value;
  }
  return nullptr;
}

std::int32_t ReadInt32(const Json& a_value, std::string_view a_what) {
  constexpr std::int64_t kLow = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kHigh = std::numeric_limits<std::int32_t>::max();
  // The unsigned test must come first, because is_number_integer is true for unsigned values too.
  // Read as signed, 18446744073709551615 would become -1 and pass the range check below.
  if (a_value.is_number_unsigned()) {
    const auto value = a_value.get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(kHigh)) Throw(a_what, "integer out of the 32-bit range");
    return static_cast<std::int32_t>(value);
  }
  if (a_value.is_number_integer()) {
    const auto value = a_value.get<std::int64_t>();
    if (value < kLow || value > kHigh) Throw(a_what, "integer out of the 32-bit range");
    return static_cast<std::int32_t>(value);
  }
  // A raw literal is a binary value, so without this line the message would claim that a binary
  // was found where an integer is merely too long.
  if (IsBigIntegerLiteral(a_value)) Throw(a_what, "integer out of the 32-bit range");
  Throw(a_what, std::string("expected an integer, found ") + a_value.type_name());
}

float ReadFloat(const Json& a_value, std::string_view a_what) {
  if (!a_value.is_number()) Throw(a_what, std::string("expected a number, found ") + a_value.type_name());
  const double value = a_value.get<double>();
  // A finite double such as 1e39 has no float counterpart and is refused before the cast. NaN and
  // infinities skip the check, since float can hold them.
  if (std::isfinite(value) && std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
    Throw(a_what, "number out of the single-precision range");
  }
  return static_cast<float>(value);
}

void ReadField(const Json& a_object, std::string_view a_key, std::string& o_value) {
  const Json* field = FindField(a_object, a_key);
  if (!field || field->is_null()) return;
  if (!field->is_string()) Throw(a_key, std::string("expected a string, found ") + field->type_name());
  o_value = field->get<std::string>();
}

void ReadField(const Json& a_object, std::string_view a_key, bool& o_value) {
  const Json* field = FindField(a_object, a_key);
  if (!field || field->is_null()) return;
  if (!field->is_boolean()) Throw(a_key, std::string("expected a boolean, found ") + field->type_name());
  o_value = field->get<bool>();
}

void ReadField(const Json& a_object, std::string_view a_key, std::int32_t& o_value) {
  const Json* field = FindField(a_object, a_key);
  if (!field || field->is_null()) return;
  o_value = ReadInt32(*field, a_key);
}

void ReadField(const Json& a_object, std::string_view a_key, float& o_value) {
  const Json* field = FindField(a_object, a_key);
  if (!field || field->is_null()) return;
  o_value = ReadFloat(*field, a_key);
}

void ReadField(const Json& a_object, std::string_view a_key, mpz_class& o_value) {
  const Json* field = FindField(a_object, a_key);
  if (!field || field->is_null()) return;
  if (!BigIntegerFromJson(*field, o_value)) {
    Throw(a_key, std::string("expected an integer, found ") + field->type_name());
  }
}

}  // namespace Ferrule
