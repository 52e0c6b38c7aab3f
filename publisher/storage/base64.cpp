/*
 * Converts bytes to Base64 text and back, three bytes to four characters, by packing each group
 * into a 24-bit number and cutting it up again. The decode table is derived from the alphabet at
 * compile time, so the two cannot disagree. Decoding strips white space first and then checks
 * length, characters and padding.
 */
#include "publisher/storage/base64.h"

#include <array>
#include <cstdint>

namespace publisher {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int, 256> MakeDecodeTable() {
  std::array<int, 256> table{};
  // -1 marks characters outside the alphabet; 0 would not do, as it is the value of 'A'.
  for (int& entry : table) entry = -1;
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
  return table;
}
constexpr std::array<int, 256> kDecode = MakeDecodeTable();

bool IsSpace(char a_c) { return a_c == ' ' || a_c == '\t' || a_c == '\r' || a_c == '\n'; }

}  // namespace

std::string Base64Encode(std::string_view a_bytes) {
  std::string out;
  // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
  out.reserve((a_bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= a_bytes.size(); i += 3) {
    // The casts through unsigned char keep a byte of 0x80 or more from being sign-extended over
    // its neighbours. "foo" packs to 0x666F6F, which splits into 25, 38, 61, 47, or "Zm9v".
    const std::uint32_t n = static_cast<std::uint32_t>(static_cast<unsigned char>(a_bytes[i])) << 16 |
                            static_cast<std::uint32_t>(static_cast<unsigned char>(a_bytes[i + 1])) << 8 |
                            static_cast<unsigned char>(a_bytes[i + 2]);
    out += kAlphabet[n >> 18 & 63];
    out += kAlphabet[n >> 12 & 63];
    out += kAlphabet[n >> 6 & 63];
    out += kAlphabet[n & 63];
  }
  const std::size_t rest = a_bytes.size() - i;
  // One or two bytes are left over and the missing ones count as zero bits: "f" gives 25 and 32,
  // then two padding signs, "Zg==".
  if (rest > 0) {
    std::uint32_t n = static_cast<std::uint32_t>(static_cast<unsigned char>(a_bytes[i])) << 16;
    if (rest == 2) n |= static_cast<std::uint32_t>(static_cast<unsigned char>(a_bytes[i + 1])) << 8;
    out += kAlphabet[n >> 18 & 63];
    out += kAlphabet[n >> 12 & 63];
    out += rest == 2 ? kAlphabet[n >> 6 & 63] : '=';
    out += '=';
  }
  return out;
}

std::optional<std::string> Base64Decode(std::string_view a_text) {
  std::string clean;
  clean.reserve(a_text.size());
  for (char c : a_text) {
    if (!IsSpace(c)) clean += c;
  }
  // An empty text passes this check and decodes to an empty string, not to none.
  if (clean.size() % 4 != 0) return std::nullopt;
  std::size_t padding = 0;
  if (!clean.empty() && clean.back() == '=') ++padding;
  if (clean.size() >= 2 && clean[clean.size() - 2] == '=') ++padding;
  std::string out;
  out.reserve(clean.size() / 4 * 3);
  for (std::size_t i = 0; i < clean.size(); i += 4) {
    const bool last = i + 4 == clean.size();
    std::uint32_t n = 0;
    for (std::size_t j = 0; j < 4; ++j) {
      const char c = clean[i + j];
      int value = 0;
      // An accepted '=' adds six zero bits. In "Zg=a" padding is 1, so the sign at j = 2 comes
      // before position 3 and the text is refused.
      if (c == '=') {
        // Padding only at the end of the last group.
        if (!last || j < 4 - padding) return std::nullopt;
      } else {
        value = kDecode[static_cast<unsigned char>(c)];
        if (value < 0) return std::nullopt;
      }
      n = n << 6 | static_cast<std::uint32_t>(value);
    }
    out += static_cast<char>(n >> 16 & 0xFF);
    // Each padding sign drops one byte of the last group, so "Zg==" yields only "f".
    if (!last || padding < 2) out += static_cast<char>(n >> 8 & 0xFF);
    if (!last || padding < 1) out += static_cast<char>(n & 0xFF);
  }
  return out;
}

}  // namespace publisher
