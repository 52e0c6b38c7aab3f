/*
 * Converts between UTF-8 bytes and code points, one character at a time. Decode checks strictly
 * and changes its outputs only on success, so callers can report or skip a bad byte from an
 * unmoved position. Append does the reverse without any checks.
 */
#include "framework/json/utf8.h"

namespace Ferrule::utf8 {

bool Decode(std::string_view a_text, std::size_t& o_pos, char32_t& o_codePoint) {
  const std::size_t start = o_pos;
  if (start >= a_text.size()) return false;
  const auto lead = static_cast<unsigned char>(a_text[start]);
  std::size_t length = 0;
  char32_t value = 0;
  // The smallest value that needs this length; anything below it is an overlong form. C0 AF
  // decodes to 0x2F, under 0x80, and is refused.
  char32_t lowest = 0;
  if (lead < 0x80) {
    o_codePoint = lead;
    o_pos = start + 1;
    return true;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    value = lead & 0x1F;
    lowest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    value = lead & 0x0F;
    lowest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    value = lead & 0x07;
    lowest = 0x10000;
  } else {
    return false;
  }
  if (a_text.size() - start < length) return false;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(a_text[start + i]);
    if ((next & 0xC0) != 0x80) return false;
    value = (value << 6) | (next & 0x3F);
  }
  if (value < lowest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
  o_codePoint = value;
  o_pos = start + length;
  return true;
}

// The caller must pass a valid code point, as surrogates would be encoded like any other value.
// U+00E9 gives 0xC0 | 3 and 0x80 | 0x29, the bytes C3 A9.
void Append(char32_t a_codePoint, std::string& o_out) {
  if (a_codePoint < 0x80) {
    o_out.push_back(static_cast<char>(a_codePoint));
  } else if (a_codePoint < 0x800) {
    o_out.push_back(static_cast<char>(0xC0 | (a_codePoint >> 6)));
    o_out.push_back(static_cast<char>(0x80 | (a_codePoint & 0x3F)));
  } else if (a_codePoint < 0x10000) {
    o_out.push_back(static_cast<char>(0xE0 | (a_codePoint >> 12)));
    o_out.push_back(static_cast<char>(0x80 | ((a_codePoint >> 6) & 0x3F)));
    o_out.push_back(static_cast<char>(0x80 | (a_codePoint & 0x3F)));
  } else {
    o_out.push_back(static_cast<char>(0xF0 | (a_codePoint >> 18)));
    o_out.push_back(static_cast<char>(0x80 | ((a_codePoint >> 12) & 0x3F)));
    o_out.push_back(static_cast<char>(0x80 | ((a_codePoint >> 6) & 0x3F)));
    o_out.push_back(static_cast<char>(0x80 | (a_codePoint & 0x3F)));
  }
}

}  // namespace Ferrule::utf8
