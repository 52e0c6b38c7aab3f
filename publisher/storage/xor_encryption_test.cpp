/*
 * Tests the Base64 functions and the scrambler built on them with fixed texts, round trips and
 * input that must be refused. The fixed texts guard the stored format, and the round trips cover
 * byte values and key lengths that the literals do not.
 */
#include "publisher/storage/xor_encryption.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "publisher/storage/base64.h"

namespace publisher {
namespace {

TEST(Base64Test, EncodesAndDecodesTheStandardVectors) {
  const struct {
    const char* bytes;
    const char* text;
  } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(Base64Encode(c.bytes), c.text);
    EXPECT_EQ(Base64Decode(c.text), std::optional<std::string>(c.bytes));
  }
  // Covers bytes of 0x80 and above, where a signed char could go wrong. As 256 is 85 * 3 + 1, the
  // text also ends in a one-byte group.
  const std::string allBytes = [] {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
    return bytes;
  }();
  EXPECT_EQ(Base64Decode(Base64Encode(allBytes)), allBytes);
  EXPECT_EQ(Base64Decode("Zm9v\r\nYmFy"), std::optional<std::string>("foobar")) << "line breaks are skipped";
}

TEST(Base64Test, RefusesDamagedText) {
  // In order: wrong length, a foreign character, padding before a character, three padding signs,
  // padding inside an earlier group, padding at the start, nine characters, and a '-' that this
  // alphabet lacks.
  for (const char* text : {"Zm9", "Zm9v!A==", "Zg=a", "Z===", "Zg==Zm8=", "=Zg=", "Zm9vYmFy=", "Zm-v"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Base64Decode(text), std::nullopt);
  }
}

TEST(XOREncryptionTest, TheStoredFormOfAnEmptyNetworkListUnderTheKeyAbcd) {
  const std::string plain = R"({"monetizationNetworks":null})";
  const std::string stored = "GkAOCw8HFw0bAxcNDgwtARUVDBYKEUFeDxcPCBw=";
  // The 29 bytes use the four-byte key seven times and then its first byte again, so the closing
  // '}' (0x7D) meets 'a' (0x61) and becomes 0x1C.
  EXPECT_EQ(XOREncryption::Encrypt(plain, "abcd"), stored);
  EXPECT_EQ(XOREncryption::Decrypt(stored, "abcd"), plain);
}

TEST(XOREncryptionTest, RoundTripsAnyTextUnderAnyKey) {
  // The key is applied by bytes, not characters: the accented key counts as five. "abcd" under
  // itself gives four zero bytes, which must not end the string early.
  const struct {
    const char* text;
    const char* key;
  } cases[] = {
      {"", "abcd"},
      {"a", "abcd"},
      {"abcd", "abcd"},  // every byte becomes zero
      {R"({"rewardsCounter":3,"installDate":"2024-01-01T00:00:00Z"})", "Kv7q"},
      {"Sch\xC3\xB6n \xE2\x9C\x93", "\xC3\xA9t\xC3\xA9"},  // UTF-8 in text and key
      {"longer than the key by far", "k"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<std::string> stored = XOREncryption::Encrypt(c.text, c.key);
    ASSERT_TRUE(stored);
    EXPECT_EQ(XOREncryption::Decrypt(*stored, c.key), std::optional<std::string>(c.text));
  }
}

TEST(XOREncryptionTest, AnEmptyKeyIsRefusedAndBadBase64ReadsAsNothing) {
  std::string data = "secret";
  EXPECT_FALSE(XOREncryption::Encode(data, ""));
  EXPECT_EQ(data, "secret") << "nothing is changed";
  EXPECT_EQ(XOREncryption::Encrypt("secret", ""), std::nullopt) << "never stored in the clear";
  // The text is valid Base64, so only the empty key can cause the refusal; in the next line the
  // key is good and the text is at fault.
  EXPECT_EQ(XOREncryption::Decrypt("GkAOCw==", ""), std::nullopt);
  EXPECT_EQ(XOREncryption::Decrypt("not base64!", "abcd"), std::nullopt);
}

}  // namespace
}  // namespace publisher
