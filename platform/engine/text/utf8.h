#pragma once
// UTF-8 to code points and back. Bytes that are not valid UTF-8 read as U+FFFD, one per
// bad byte, so that player-entered text never stops the decoder.

#include <string>
#include <string_view>

namespace engine {

constexpr char32_t kReplacementCharacter = 0xFFFD;

std::u32string DecodeUtf8(std::string_view a_text);
void AppendUtf8(std::string& o_text, char32_t a_codePoint);
std::string EncodeUtf8(std::u32string_view a_text);
// Number of code points.
std::size_t Utf8Length(std::string_view a_text);

}  // namespace engine
