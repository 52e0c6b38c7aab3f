/*
 * Converts bytes to Base64 text and back by moving bits through an integer: encoding packs three
 * bytes into 24 bits and cuts four 6-bit values from them, while decoding gathers 6-bit values
 * until a byte is full. Both directions rest on one alphabet, from which the reverse table is
 * built at compile time. Decoding accepts only the text that encoding would produce for the same
 * bytes.
 */
#include "framework/persistence/base64.h"

#include <array>
#include <cstdint>

#include <fmt/format.h>

namespace Ferrule {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t kNotInAlphabet = -1;

// The table has an entry for every byte value, so a lookup by unsigned char needs no range check.
// Characters outside the alphabet, including '=', keep the marker.
constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
  std::array<std::int8_t, 256> table{};
  for (auto& entry : table) entry = kNotInAlphabet;
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
  return table;
}

constexpr std::array<std::int8_t, 256> kDecode = MakeDecodeTable();

std::nullopt_t Fail(std::string* o_error, std::string a_reason) {
  if (o_error) *o_error = std::move(a_reason);
  return std::nullopt;
}

}  // namespace

std::string EncodeBase64(std::string_view a_bytes) {
  std::string out;
  // Rounds up to whole groups of four: 3 bytes need 4 characters, 4 bytes need 8.
  out.reserve((a_bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= a_bytes.size(); i += 3) {
    // The casts to unsigned char keep a byte of 0x80 or more from turning negative and setting the
    // bits above it. For example, "Man" is 0x4D616E and gives "TWFu".
    const std::uint32_t group = static_cast<std::uint32_t>(static_cast<unsigned char>(a_bytes[i])) << 16 |
                                static_cast<std::uint32_t>(static_cast<unsigned char>(a_bytes[i + 1])) << 8 |
                                static_cast<unsigned char>(a_bytes[i + 2]);
    out.push_back(kAlphabet[group >> 18 & 0x3F]);
    out.push_back(kAlphabet[group >> 12 & 0x3F]);
    out.push_back(kAlphabet[group >> 6 & 0x3F]);
    out.push_back(kAlphabet[group & 0x3F]);
  }
  const std::size_t rest = a_bytes.size() - i;
  if (rest > 0) {
    // One leftover byte gives two letters and "==", two give three letters and "=". The missing
    // low bits are zero: "M" becomes "TQ==".
    std::uint32_t group = static_cast<std::uint32_t>(static_cast<unsigned char>(a_bytes[i])) << 16;
    if (rest == 2) group |= static_cast<std::uint32_t>(static_cast<unsigned char>(a_bytes[i + 1])) << 8;
    out.push_back(kAlphabet[group >> 18 & 0x3F]);
    out.push_back(kAlphabet[group >> 12 & 0x3F]);
    out.push_back(rest == 2 ? kAlphabet[group >> 6 & 0x3F] : '=');
    out.push_back('=');
  }
  return out;
}

std::optional<std::string> DecodeBase64(std::string_view a_text, std::string* o_error) {
  if (a_text.size() % 4 != 0) {
    return Fail(o_error, fmt::format("not Base64: its length {} is not a multiple of 4", a_text.size()));
  }
  std::size_t padding = 0;
  // The length check above guarantees at least four characters here, so size() - 2 is in range. A
  // third '=' counts as data and is refused in the loop.
  if (!a_text.empty() && a_text.back() == '=') padding = a_text[a_text.size() - 2] == '=' ? 2 : 1;
  const std::size_t dataEnd = a_text.size() - padding;

  std::string out;
  out.reserve(a_text.size() / 4 * 3);
  std::uint32_t group = 0;
  int bits = 0;
  for (std::size_t i = 0; i < dataEnd; ++i) {
    const std::int8_t value = kDecode[static_cast<unsigned char>(a_text[i])];
    if (value == kNotInAlphabet) {
      return Fail(o_error, fmt::format("not Base64: character {} at position {}",
                                       a_text[i] == '=' ? std::string("'='") : fmt::format("0x{:02x}", static_cast<unsigned char>(a_text[i])), i));
    }
    // Old bits are never cleared; they move up out of the way, and the mask below picks out the
    // new byte. Over four letters the number of bits left runs 6, 4, 2, 0.
    group = group << 6 | static_cast<std::uint32_t>(value);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<char>(group >> bits & 0xFF));
    }
  }
  // The bits below the last whole byte are zero in canonical text; others mean damage.
  if ((group & ((1u << bits) - 1)) != 0) return Fail(o_error, "not Base64: its last character has stray bits");
  return out;
}

}  // namespace Ferrule
