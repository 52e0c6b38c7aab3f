/*
 * Converts between GMP integers and JSON without losing digits. A value that fits a signed long
 * becomes a JSON integer; a larger one becomes its decimal digits in a binary value marked with
 * kJsonBigIntegerSubtype. Reading accepts both forms, and the adl_serializer functions let
 * nlohmann's own conversions use them for mpz_class.
 */
#include "framework/json/json_big_integer.h"

#include <string>
#include <vector>

#include "framework/json/json_fields.h"

namespace Ferrule {

Json BigIntegerToJson(const mpz_class& a_value) {
  // Where long has 64 bits, 9223372036854775807 is still a number and 9223372036854775808 becomes
  // a literal.
  if (mpz_fits_slong_p(a_value.get_mpz_t())) {
    return Json(static_cast<std::int64_t>(mpz_get_si(a_value.get_mpz_t())));
  }
  const std::string digits = a_value.get_str(10);
  return BigIntegerLiteral(digits);
}

Json BigIntegerLiteral(std::string_view a_literal) {
  // The text is not checked here; one that is no decimal integer is refused when
  // BigIntegerFromJson reads it.
  Json::binary_t::container_type bytes(a_literal.begin(), a_literal.end());
  return Json::binary(std::move(bytes), kJsonBigIntegerSubtype);
}

bool IsBigIntegerLiteral(const Json& a_value) {
  return a_value.is_binary() && a_value.get_binary().has_subtype() &&
         a_value.get_binary().subtype() == kJsonBigIntegerSubtype;
}

bool BigIntegerFromJson(const Json& a_value, mpz_class& o_value) {
  // is_number_integer is also true for unsigned values, which are left to the next branch: read as
  // int64, 2^63 would turn negative.
  if (a_value.is_number_integer() && !a_value.is_number_unsigned()) {
    mpz_set_si(o_value.get_mpz_t(), static_cast<long>(a_value.get<std::int64_t>()));
    return true;
  }
  if (a_value.is_number_unsigned()) {
    mpz_set_ui(o_value.get_mpz_t(), static_cast<unsigned long>(a_value.get<std::uint64_t>()));
    return true;
  }
  if (!IsBigIntegerLiteral(a_value)) return false;
  const auto& bytes = a_value.get_binary();
  const std::string literal(bytes.begin(), bytes.end());
  // Parsed into a local, so o_value keeps its old value when the digits are refused.
  mpz_class parsed;
  if (literal.empty() || parsed.set_str(literal, 10) != 0) return false;
  o_value = std::move(parsed);
  return true;
}

}  // namespace Ferrule

namespace nlohmann {

void adl_serializer<mpz_class, void>::to_json(Ferrule::Json& o_json, const mpz_class& a_value) {
  o_json = Ferrule::BigIntegerToJson(a_value);
}

void adl_serializer<mpz_class, void>::from_json(const Ferrule::Json& a_json, mpz_class& o_value) {
  // from_json returns nothing, so a refusal has to become an exception.
  if (!Ferrule::BigIntegerFromJson(a_json, o_value)) {
    throw Ferrule::JsonFormatError(std::string("expected an integer, found ") + a_json.type_name());
  }
}

}  // namespace nlohmann
