#pragma once
// WriteJson: compact JSON text of a Json value, with big integers as bare digits. Strings
// are written as UTF-8; bytes that are not valid UTF-8 become U+FFFD so that the text can
// always be read back. Numbers that JSON cannot hold (NaN, infinities) are written as null.

#include <string>

#include "framework/json/json.h"

namespace Ferrule {

std::string WriteJson(const Json& a_value);
void WriteJson(const Json& a_value, std::string& o_out);

}  // namespace Ferrule
