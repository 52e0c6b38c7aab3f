#pragma once
// XOREncryption: the scrambler of the publisher's own stored records. Byte i of the data
// is XOR-ed with key byte i mod (key length); the scrambled bytes are stored as Base64.
// It keeps casual eyes off the records; it is no protection.
//
// Rules: an empty key is refused (Encode changes nothing and returns false, Encrypt and
// Decrypt give none), so a missing key never stores records in the clear. Decrypt gives
// none for text that is not Base64.

#include <optional>
#include <string>
#include <string_view>

namespace publisher {

class XOREncryption {
 public:
  // In place; false, and nothing changed, for an empty key.
  static bool Encode(std::string& io_data, std::string_view a_key);
  // UTF-8 bytes of the text, scrambled, as Base64.
  static std::optional<std::string> Encrypt(std::string_view a_text, std::string_view a_key);
  // The unscrambled bytes (UTF-8 text) of Base64 text.
  static std::optional<std::string> Decrypt(std::string_view a_text, std::string_view a_key);
};

}  // namespace publisher
