/*
 * Writes and reads fields byte by byte with shifts, so the layout does not depend on the byte
 * order of the machine. The writer appends to its own buffer and reports no errors; the reader
 * moves a position through borrowed bytes, and its fields go through Take, which checks the room
 * left. Because the first error blocks later reads, a caller can chain reads and look at the error
 * once.
 */
#include "framework/persistence/binary_stream.h"

#include <fmt/format.h>

#include "framework/json/utf8.h"

namespace Ferrule {
namespace {

// Three bytes stand in for one bad byte, so the written text can be longer than the one given.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Works on the unsigned form, so negative values need no special case: 258 gives 02 01 00 00 and
// -1 gives four bytes of FF.
template <class T>
void AppendLittleEndian(T a_value, std::string& o_bytes) {
  auto bits = static_cast<std::make_unsigned_t<T>>(a_value);
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    o_bytes.push_back(static_cast<char>(bits & 0xFF));
    bits = static_cast<std::make_unsigned_t<T>>(bits >> 8);
  }
}

// Needs at least sizeof(T) bytes, which callers get from Take. It goes from the last byte to the
// first, so the first ends up lowest.
template <class T>
T FromLittleEndian(std::string_view a_bytes) {
  std::make_unsigned_t<T> bits = 0;
  for (std::size_t i = sizeof(T); i-- > 0;) {
    bits = static_cast<std::make_unsigned_t<T>>(bits << 8 | static_cast<unsigned char>(a_bytes[i]));
  }
  return static_cast<T>(bits);
}

}  // namespace

void BinaryWriter::WriteInt32(std::int32_t a_value) { AppendLittleEndian(a_value, m_bytes); }

void BinaryWriter::WriteInt64(std::int64_t a_value) { AppendLittleEndian(a_value, m_bytes); }

void BinaryWriter::WriteString(std::string_view a_text) {
  std::string text;
  text.reserve(a_text.size());
  std::size_t pos = 0;
  while (pos < a_text.size()) {
    const std::size_t start = pos;
    char32_t codePoint = 0;
    if (utf8::Decode(a_text, pos, codePoint)) {
      text.append(a_text.substr(start, pos - start));
    } else {
      text.append(kReplacement);
      // Moves on by one byte, so the loop cannot stay on a byte that does not decode.
      ++pos;
    }
  }
  // The length counts the bytes after replacement. 300, for instance, is written as AC 02.
  auto length = static_cast<std::uint32_t>(text.size());
  while (length >= 0x80) {
    WriteByte(static_cast<std::uint8_t>(length | 0x80));
    length >>= 7;
  }
  WriteByte(static_cast<std::uint8_t>(length));
  m_bytes.append(text);
}

// Always returns false, so a failing read can return the call directly.
bool BinaryReader::Fail(std::string_view a_reason) {
  if (m_error.empty()) m_error = fmt::format("{} at byte {}", a_reason, m_pos);
  return false;
}

// A failed take moves nothing, so the error names the byte where the field starts. Comparing with
// Remaining() avoids a sum that could overflow.
bool BinaryReader::Take(std::size_t a_count, std::string_view a_what, std::string_view& o_bytes) {
  if (Failed()) return false;
  if (a_count > Remaining()) {
    return Fail(fmt::format("{} needs {} bytes, only {} are left", a_what, a_count, Remaining()));
  }
  o_bytes = m_bytes.substr(m_pos, a_count);
  m_pos += a_count;
  return true;
}

bool BinaryReader::ReadByte(std::uint8_t& o_value) {
  std::string_view bytes;
  if (!Take(1, "a byte", bytes)) return false;
  o_value = static_cast<std::uint8_t>(bytes[0]);
  return true;
}

bool BinaryReader::ReadInt32(std::int32_t& o_value) {
  std::string_view bytes;
  if (!Take(4, "a 32-bit integer", bytes)) return false;
  o_value = FromLittleEndian<std::int32_t>(bytes);
  return true;
}

bool BinaryReader::ReadInt64(std::int64_t& o_value) {
  std::string_view bytes;
  if (!Take(8, "a 64-bit integer", bytes)) return false;
  o_value = FromLittleEndian<std::int64_t>(bytes);
  return true;
}

bool BinaryReader::ReadString(std::string& o_text) {
  if (Failed()) return false;
  const std::size_t start = m_pos;
  // At most five bytes hold a 32-bit length; the fifth may use only its low four bits.
  std::uint32_t length = 0;
  for (int shift = 0;; shift += 7) {
    std::uint8_t byte = 0;
    if (!ReadByte(byte)) return false;
    // This also ends the loop: a fifth byte with its high bit set is above 0x0F and is refused.
    if (shift == 28 && byte > 0x0F) return Fail("a string length does not fit in 32 bits");
    length |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
    if ((byte & 0x80) == 0) break;
  }
  if (length > static_cast<std::uint32_t>(INT32_MAX)) return Fail("a string length is negative");
  std::string_view bytes;
  if (!Take(length, "a string", bytes)) return false;
  std::size_t pos = 0;
  char32_t codePoint = 0;
  while (pos < bytes.size()) {
    if (!utf8::Decode(bytes, pos, codePoint)) {
      // Take has already moved past the text; going back makes the error point to the start of the
      // string field, its length.
      m_pos = start;
      return Fail("a string is not valid UTF-8");
    }
  }
  // Assigned only after all checks, so a failed read leaves the caller's string as it was.
  o_text.assign(bytes);
  return true;
}

}  // namespace Ferrule
