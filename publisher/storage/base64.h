#pragma once
// Base64 of the standard alphabet with "=" padding, as the scrambled records store it.
// Decoding is strict: white space is skipped, anything else outside the alphabet, a wrong
// length or misplaced padding gives none, so damaged text is never read as data.

#include <optional>
#include <string>
#include <string_view>

namespace publisher {

std::string Base64Encode(std::string_view a_bytes);
std::optional<std::string> Base64Decode(std::string_view a_text);

}  // namespace publisher
