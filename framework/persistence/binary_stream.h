#pragma once
// Little-endian binary fields for the persistence layer's files: bytes, 32- and 64-bit
// signed integers, and strings as a 7-bit-encoded length (7 bits a byte, low group first,
// the high bit set on every byte but the last) followed by that many UTF-8 bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Ferrule {

class BinaryWriter {
 public:
  void WriteByte(std::uint8_t a_value) { m_bytes.push_back(static_cast<char>(a_value)); }
  void WriteInt32(std::int32_t a_value);
  void WriteInt64(std::int64_t a_value);
  // Bytes that are not valid UTF-8 are written as U+FFFD, so that the text reads back.
  void WriteString(std::string_view a_text);

  const std::string& Bytes() const { return m_bytes; }

 private:
  std::string m_bytes;
};

// Reads fields from a byte buffer that must outlive it. Every read checks that the field
// fits in what is left; the first failure is kept as the error (with its byte offset) and
// every later read fails too.
class BinaryReader {
 public:
  explicit BinaryReader(std::string_view a_bytes) : m_bytes(a_bytes) {}

  bool ReadByte(std::uint8_t& o_value);
  bool ReadInt32(std::int32_t& o_value);
  bool ReadInt64(std::int64_t& o_value);
  // Refuses a length beyond what is left and text that is not valid UTF-8.
  bool ReadString(std::string& o_text);

  std::size_t Remaining() const { return m_bytes.size() - m_pos; }
  std::size_t Offset() const { return m_pos; }
  bool Failed() const { return !m_error.empty(); }
  const std::string& Error() const { return m_error; }
  // Records a failure found by the caller, at the current offset.
  bool Fail(std::string_view a_reason);

 private:
  bool Take(std::size_t a_count, std::string_view a_what, std::string_view& o_bytes);

  std::string_view m_bytes;
  std::size_t m_pos = 0;
  std::string m_error;
};

}  // namespace Ferrule
