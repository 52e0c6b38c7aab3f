#pragma once
// ParseJson: the strict JSON reader of the framework (RFC 8259 text, UTF-8). Integers of any
// length come back exact: 64-bit ones as numbers, longer ones as raw big integer literals
// (json_big_integer.h). A general-purpose parser would turn a 40-digit integer into a double
// and refuse one of 400 digits as an overflow, losing a stored balance.

#include <string>
#include <string_view>

#include "framework/json/json.h"

namespace Ferrule {

// Nesting deeper than this is refused, so that no input can exhaust the stack.
inline constexpr int kJsonMaxDepth = 256;

// Parses a whole document. On success o_value holds it; on failure o_value is left as it
// was and o_error (when given) tells what is wrong and at which byte.
bool ParseJson(std::string_view a_text, Json& o_value, std::string* o_error = nullptr);

}  // namespace Ferrule
