#pragma once
// Standard Base64 (RFC 4648: the alphabet with + and /, = padding, no line breaks), the text
// form of scrambled stored records.

#include <optional>
#include <string>
#include <string_view>

namespace Ferrule {

std::string EncodeBase64(std::string_view a_bytes);

// The bytes of canonical Base64 text: a length that is a multiple of 4, only alphabet
// characters, padding only at the end. White space is refused like any other character.
// None, with the reason in o_error (when given), for anything else.
std::optional<std::string> DecodeBase64(std::string_view a_text, std::string* o_error = nullptr);

}  // namespace Ferrule
