/*
 * Checks the Base64 codec and the XOR scrambling built on it against exact expected text. Encrypt
 * scrambles bytes with the key and returns them as Base64, and Decrypt undoes both steps. The
 * Base64 cases therefore cover the layer whose output the later encryption cases compare.
 */
#include "framework/persistence/xor_encryption.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "framework/persistence/base64.h"
#include "platform/engine/log/log.h"

namespace Ferrule {
namespace {

using ::testing::HasSubstr;

TEST(Base64Test, EncodesAndDecodesTheStandardVectors) {
  // The vectors of RFC 4648, covering no, one and two padding characters.
  const struct {
    const char* bytes;
    const char* text;
  } cases[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},          {"foo", "Zm9v"},
               {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(EncodeBase64(c.bytes), c.text);
    EXPECT_EQ(DecodeBase64(c.text), std::string(c.bytes));
  }
}

// The 256 bytes include zero, so nothing here may treat the data as a C string. As 256 is 85 * 3 +
// 1, the text also ends in a padded group.
TEST(Base64Test, KeepsEveryByteValue) {
  std::string bytes;
  for (int value = 0; value < 256; ++value) bytes.push_back(static_cast<char>(value));
  const std::string text = EncodeBase64(bytes);
  EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
            std::string::npos);
  EXPECT_EQ(DecodeBase64(text), bytes);
}

// Each text is meant to fail for its own reason. The line-break case has eight characters, so it
// passes the length check and fails on the byte 0x0a. In "Zh==" the 'h' stands for 33, binary
// 100001, whose low four bits should be zero before padding.
TEST(Base64Test, RefusesTextThatIsNotCanonicalBase64) {
  const struct {
    const char* label;
    const char* text;
    const char* reason;
  } cases[] = {
      {"cut short", "Zm9", "not a multiple of 4"},
      {"padding in the middle", "Zg==Zm8=", "'='"},
      {"three padding characters", "Z===", "'='"},
      {"a line break", "Zm9v\nZm8", "0x0a"},
      {"outside the alphabet", "Zm9-", "0x2d"},
      {"stray bits before padding", "Zh==", "stray bits"},
      {"plain JSON", "{\"a\":1}", "not a multiple of 4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::string error;
    EXPECT_EQ(DecodeBase64(c.text, &error), std::nullopt);
    EXPECT_THAT(error, HasSubstr(c.reason));
  }
}

TEST(XOREncryptionTest, ScramblesWithTheKeyRepeatedFromItsFirstByte) {
  // 'h'^'a', 'e'^'b', 'l'^'a', 'l'^'b', 'o'^'a': the key starts again after its last byte.
  EXPECT_EQ(XOREncryption::Encrypt("hello", "ab"), "CQcNDg4=");
  // 0x61, 0x62 and 0x63 XOR 0x6b give 0x0a, 0x09 and 0x08, one full group without padding.
  EXPECT_EQ(XOREncryption::Encrypt("abc", "k"), "CgkI");
  EXPECT_EQ(XOREncryption::Decrypt("CQcNDg4=", "ab"), "hello");

  // Scramble works in place and is its own inverse, also on multi-byte characters.
  std::string bytes = "Grüße, 北京";
  XOREncryption::Scramble(bytes, "a much longer key than the text itself");
  EXPECT_NE(bytes, "Grüße, 北京");
  XOREncryption::Scramble(bytes, "a much longer key than the text itself");
  EXPECT_EQ(bytes, "Grüße, 北京");
}

TEST(XOREncryptionTest, AnEmptyKeyScramblesNothing) {
  engine::LogCapture log;
  // Encrypt reports the refusal in the log, Decrypt through its error argument.
  EXPECT_EQ(XOREncryption::Encrypt("secret", ""), "");
  EXPECT_EQ(log.Errors().size(), 1u);
  std::string error;
  EXPECT_EQ(XOREncryption::Decrypt("CgkI", "", &error), std::nullopt);
  EXPECT_EQ(error, "the key is empty");
}

}  // namespace
}  // namespace Ferrule
