/*
 * Scrambles text with a repeating key and carries the result as Base64, since the XORed bytes can
 * take any value. Decrypt reverses the two steps in the opposite order.
 */
#include "framework/persistence/xor_encryption.h"

#include "framework/persistence/base64.h"
#include "platform/engine/log/log.h"

namespace Ferrule {

void XOREncryption::Scramble(std::string& o_bytes, std::string_view a_key) {
  if (a_key.empty()) return;
  std::size_t j = 0;
  for (char& byte : o_bytes) {
    byte = static_cast<char>(static_cast<unsigned char>(byte) ^ static_cast<unsigned char>(a_key[j]));
    // Wraps to the key's start: with a two-byte key, bytes 0, 1 and 2 use key bytes 0, 1 and 0.
    if (++j == a_key.size()) j = 0;
  }
}

std::string XOREncryption::Encrypt(std::string_view a_value, std::string_view a_key) {
  // Scramble would leave the text unchanged here, and plain Base64 would pass for a scrambled
  // record.
  if (a_key.empty()) {
    engine::Log::Error("XOREncryption: the key is empty, nothing is scrambled");
    return {};
  }
  std::string bytes(a_value);
  Scramble(bytes, a_key);
  return EncodeBase64(bytes);
}

std::optional<std::string> XOREncryption::Decrypt(std::string_view a_value, std::string_view a_key,
                                                  std::string* o_error) {
  if (a_key.empty()) {
    if (o_error) *o_error = "the key is empty";
    return std::nullopt;
  }
  std::optional<std::string> bytes = DecodeBase64(a_value, o_error);
  if (bytes) Scramble(*bytes, a_key);
  return bytes;
}

}  // namespace Ferrule
