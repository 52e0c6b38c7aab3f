#pragma once
// Small UTF-8 helpers shared by the JSON reader and writer.

#include <cstddef>
#include <string>
#include <string_view>

namespace Ferrule::utf8 {

// Decodes one well-formed UTF-8 sequence at a_text[o_pos] (no overlong forms, no
// surrogates, nothing above U+10FFFF) and moves o_pos past it. False, with o_pos
// unchanged, on a malformed or truncated sequence.
bool Decode(std::string_view a_text, std::size_t& o_pos, char32_t& o_codePoint);

// Appends the UTF-8 form of a code point (which must be a scalar value).
void Append(char32_t a_codePoint, std::string& o_out);

}  // namespace Ferrule::utf8
