/*
 * Scrambles text by XOR with a repeating key. XOR undoes itself, so Encrypt and Decrypt share
 * Encode, the one applying it before Base64 encoding and the other after decoding.
 */
#include "publisher/storage/xor_encryption.h"

#include "publisher/storage/base64.h"

namespace publisher {

bool XOREncryption::Encode(std::string& io_data, std::string_view a_key) {
  if (a_key.empty()) return false;
  std::size_t j = 0;
  for (char& c : io_data) {
    c = static_cast<char>(static_cast<unsigned char>(c) ^ static_cast<unsigned char>(a_key[j]));
    j = j + 1 == a_key.size() ? 0 : j + 1;
  }
  return true;
}

std::optional<std::string> XOREncryption::Encrypt(std::string_view a_text, std::string_view a_key) {
  std::string bytes(a_text);
  if (!Encode(bytes, a_key)) return std::nullopt;
  return Base64Encode(bytes);
}

std::optional<std::string> XOREncryption::Decrypt(std::string_view a_text, std::string_view a_key) {
  // Refusing an empty key here is what lets the result of Encode go unchecked below.
  if (a_key.empty()) return std::nullopt;
  std::optional<std::string> bytes = Base64Decode(a_text);
  if (!bytes) return std::nullopt;
  Encode(*bytes, a_key);
  return bytes;
}

}  // namespace publisher
