#pragma once
// XOREncryption: the scrambler of stored records. Encrypt XORs the UTF-8 bytes of a text
// with the bytes of a key, repeated from its first byte as often as needed, and gives the
// Base64 text of the result; Decrypt undoes it.
//
// Obfuscation, not protection: the key lives beside the values it scrambles, so this only
// keeps values from being read or edited at a glance. Never store a secret through it.

#include <optional>
#include <string>
#include <string_view>

namespace Ferrule {

class XOREncryption {
 public:
  // Base64 of the scrambled bytes of a_value; empty, with a logged error, for an empty key.
  static std::string Encrypt(std::string_view a_value, std::string_view a_key);
  // The unscrambled bytes of Base64 text a_value (not checked to be UTF-8). None, with the
  // reason in o_error (when given), for text that is not Base64 or an empty key.
  static std::optional<std::string> Decrypt(std::string_view a_value, std::string_view a_key,
                                            std::string* o_error = nullptr);
  // byte[i] ^= key[i mod key size], in place; nothing for an empty key. Applying it twice
  // with the same key restores the bytes.
  static void Scramble(std::string& o_bytes, std::string_view a_key);
};

}  // namespace Ferrule
