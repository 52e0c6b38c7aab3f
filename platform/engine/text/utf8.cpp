/*
 * Decodes UTF-8 into code points and encodes them back. Decoding takes the sequence length from
 * the lead byte, validates the whole sequence and moves on by a single byte when it is malformed.
 * EncodeUtf8 appends through AppendUtf8, and Utf8Length decodes in full, so its count includes
 * replacement characters.
 */
#include "platform/engine/text/utf8.h"

namespace engine {

std::u32string DecodeUtf8(std::string_view a_text) {
  std::u32string out;
  out.reserve(a_text.size());
  std::size_t i = 0;
  while (i < a_text.size()) {
    // Where char is signed, bytes from 0x80 up would be negative without this cast.
    const auto b0 = static_cast<unsigned char>(a_text[i]);
    int extra = 0;
    char32_t cp = 0;
    // Smallest value that needs this sequence length; it rejects overlong forms, such as C0 AF,
    // which would decode to 0x2F.
    char32_t minimum = 0;
    if (b0 < 0x80) {
      out.push_back(b0);
      ++i;
      continue;
    } else if ((b0 & 0xE0) == 0xC0) {
      extra = 1; cp = b0 & 0x1F; minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
      extra = 2; cp = b0 & 0x0F; minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
      extra = 3; cp = b0 & 0x07; minimum = 0x10000;
    } else {
      out.push_back(kReplacementCharacter);
      ++i;
      continue;
    }
    // Checked before any continuation byte is read, so a sequence cut off by the end of the text
    // is never read past it.
    bool ok = i + static_cast<std::size_t>(extra) < a_text.size();
    for (int k = 1; ok && k <= extra; ++k) {
      const auto b = static_cast<unsigned char>(a_text[i + static_cast<std::size_t>(k)]);
      if ((b & 0xC0) != 0x80) ok = false;
      else cp = (cp << 6) | (b & 0x3F);
    }
    if (!ok || cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(kReplacementCharacter);
      // Only the lead byte is consumed, so the next byte gets its own try: E2 82 41 gives two
      // replacements and then A.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

void AppendUtf8(std::string& o_text, char32_t a_cp) {
  if (a_cp > 0x10FFFF || (a_cp >= 0xD800 && a_cp <= 0xDFFF)) a_cp = kReplacementCharacter;
  if (a_cp < 0x80) {
    o_text.push_back(static_cast<char>(a_cp));
  } else if (a_cp < 0x800) {
    o_text.push_back(static_cast<char>(0xC0 | (a_cp >> 6)));
    o_text.push_back(static_cast<char>(0x80 | (a_cp & 0x3F)));
  } else if (a_cp < 0x10000) {
    // For example, U+20AC becomes E2 82 AC.
    o_text.push_back(static_cast<char>(0xE0 | (a_cp >> 12)));
    o_text.push_back(static_cast<char>(0x80 | ((a_cp >> 6) & 0x3F)));
    o_text.push_back(static_cast<char>(0x80 | (a_cp & 0x3F)));
  } else {
    o_text.push_back(static_cast<char>(0xF0 | (a_cp >> 18)));
    o_text.push_back(static_cast<char>(0x80 | ((a_cp >> 12) & 0x3F)));
    o_text.push_back(static_cast<char>(0x80 | ((a_cp >> 6) & 0x3F)));
    o_text.push_back(static_cast<char>(0x80 | (a_cp & 0x3F)));
  }
}

std::string EncodeUtf8(std::u32string_view a_text) {
  std::string out;
  out.reserve(a_text.size());
  for (char32_t cp : a_text) AppendUtf8(out, cp);
  return out;
}

std::size_t Utf8Length(std::string_view a_text) { return DecodeUtf8(a_text).size(); }

}  // namespace engine
