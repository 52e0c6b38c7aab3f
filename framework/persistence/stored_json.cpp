/*
 * Throws the mismatch error of the strict JSON reads, which FromJson catches and returns as text.
 */
#include "framework/persistence/stored_json.h"

namespace Ferrule::stored_json::detail {

void ThrowKind(const Json& a_json, std::string_view a_expected) {
  throw JsonFormatError("value: expected " + std::string(a_expected) + ", found " + a_json.type_name());
}

}  // namespace Ferrule::stored_json::detail
