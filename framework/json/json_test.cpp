/*
 * Checks the JSON reader, the writer and the big integer conversions against each other, mostly by
 * parsing a text and comparing the value or the rewritten text. Two parameterised suites carry the
 * tables: integer literals that must survive a round trip, and malformed texts that must be
 * refused without touching the target. The remaining tests cover the integer conversions, string
 * decoding, repeated keys and the writer's special cases.
 */
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/json/json_text.h"

namespace Ferrule {
namespace {

// The label becomes part of the test name, so it must be unique in its table and use only letters,
// digits and underscores.
struct IntegerCase {
  const char* label;
  std::string literal;
};

class JsonIntegerTest : public ::testing::TestWithParam<IntegerCase> {};

// Every integer literal comes back exactly, as a value and as the same text.
TEST_P(JsonIntegerTest, ReadsAndWritesExactly) {
  const std::string& literal = GetParam().literal;
  // The literal stands both as a member and as an array element, so it is followed once by a comma
  // and once by a bracket.
  const std::string text = "{\"amount\":" + literal + ",\"list\":[" + literal + "]}";
  Json json;
  std::string error;
  ASSERT_TRUE(ParseJson(text, json, &error)) << error;
  mpz_class value;
  ASSERT_TRUE(BigIntegerFromJson(json["amount"], value));
  EXPECT_EQ(value, mpz_class(literal));
  EXPECT_EQ(WriteJson(json), text);
  EXPECT_EQ(WriteJson(BigIntegerToJson(mpz_class(literal))), literal);
}

// The cases lie on both sides of each change of storage. int64_max and int64_min are the last
// values held as signed, above_int64 fits only the unsigned form, and above_uint64 and below_int64
// are the first that need a raw literal.
INSTANTIATE_TEST_SUITE_P(
    Literals, JsonIntegerTest,
    ::testing::Values(IntegerCase{"zero", "0"}, IntegerCase{"negative", "-17"},
                      IntegerCase{"int64_max", "9223372036854775807"},
                      IntegerCase{"int64_min", "-9223372036854775808"},
                      IntegerCase{"above_int64", "9223372036854775808"},
                      IntegerCase{"above_uint64", "18446744073709551616"},
                      IntegerCase{"below_int64", "-9223372036854775809"},
                      IntegerCase{"forty_digits", "1234567890123456789012345678901234567890"},
                      IntegerCase{"negative_forty_digits", "-9999999999999999999999999999999999999999"},
                      // Past the double range: a double-based parser refuses it outright.
                      IntegerCase{"four_hundred_digits", std::string(400, '7')}),
    [](const auto& a_info) { return a_info.param.label; });

// 1e3 is whole in value, yet its exponent makes it a float. All the texts parse; it is the
// conversion that refuses them.
TEST(JsonIntegerTest, FloatsAndOtherKindsAreNotIntegers) {
  mpz_class value(42);
  for (const char* text : {"1.5", "1e3", "\"123\"", "null", "true", "[1]"}) {
    Json json;
    ASSERT_TRUE(ParseJson(text, json)) << text;
    EXPECT_FALSE(BigIntegerFromJson(json, value)) << text;
  }
  EXPECT_EQ(value, 42) << "a refused read leaves the value alone";
}

TEST(JsonIntegerTest, SerializerThrowsOnlyOnNonIntegers) {
  Json json = Json::object();
  json["big"] = mpz_class("123456789012345678901234567890");
  EXPECT_EQ(WriteJson(json), "{\"big\":123456789012345678901234567890}");
  EXPECT_EQ(json["big"].get<mpz_class>(), mpz_class("123456789012345678901234567890"));
  // Json("7") is a string value, not parsed text, so its digit does not count as an integer.
  EXPECT_THROW((void)Json("7").get<mpz_class>(), JsonFormatError);
}

struct BadText {
  const char* label;
  std::string text;
};

class JsonRejectTest : public ::testing::TestWithParam<BadText> {};

TEST_P(JsonRejectTest, RefusesAndKeepsTheTarget) {
  // Starts from a recognisable value, so that any write by a failed parse shows up.
  Json json = "untouched";
  std::string error;
  EXPECT_FALSE(ParseJson(GetParam().text, json, &error));
  EXPECT_EQ(json, "untouched");
  EXPECT_NE(error.find("at byte"), std::string::npos) << error;
}

// Some cases depend on exact bytes. C0 AF is a two-byte spelling of '/', ED A0 80 encodes the
// surrogate U+D800, and C3 needs a continuation byte but meets the closing quote. The z after \x01
// ends the C++ hex escape. too_deep is one bracket beyond the limit.
INSTANTIATE_TEST_SUITE_P(
    Malformed, JsonRejectTest,
    ::testing::Values(BadText{"empty", ""}, BadText{"unclosed_object", "{\"a\":1"},
                      BadText{"trailing_comma_array", "[1,]"}, BadText{"trailing_comma_object", "{\"a\":1,}"},
                      BadText{"missing_colon", "{\"a\" 1}"}, BadText{"bare_key", "{a:1}"},
                      BadText{"leading_zero", "012"}, BadText{"dot_without_digits", "1."},
                      BadText{"lone_minus", "-"}, BadText{"exponent_without_digits", "1e"},
                      BadText{"float_overflow", "1e400"}, BadText{"bad_literal", "nul"},
                      BadText{"two_documents", "1 2"}, BadText{"bad_escape", "\"\\x\""},
                      BadText{"raw_control_character", "\"a\x01z\""}, BadText{"truncated_utf8", "\"\xC3\""},
                      BadText{"overlong_utf8", "\"\xC0\xAF\""}, BadText{"encoded_surrogate", "\"\xED\xA0\x80\""},
                      BadText{"lone_low_surrogate", "\"\\uDC00\""}, BadText{"unpaired_high_surrogate", "\"\\uD800x\""},
                      BadText{"short_unicode_escape", "\"\\u12\""},
                      BadText{"too_deep", std::string(kJsonMaxDepth + 1, '[') + std::string(kJsonMaxDepth + 1, ']')}),
    [](const auto& a_info) { return a_info.param.label; });

TEST(JsonReaderTest, DecodesStringsAndKeepsKeyOrder) {
  Json json;
  ASSERT_TRUE(ParseJson(R"({"z":"a\"b\\c\/d\n\t\u00e9\ud83d\ude00","a":[true,false,null,-0.5,2.5e3]})", json));
  EXPECT_EQ(json["z"], "a\"b\\c/d\n\t\xC3\xA9\xF0\x9F\x98\x80");
  EXPECT_EQ(json.begin().key(), "z") << "members keep the order of the text";
  EXPECT_EQ(json["a"], Json::parse("[true,false,null,-0.5,2500.0]"));
  // Exactly the maximum depth still parses; the too_deep case above covers one more.
  ASSERT_TRUE(ParseJson(std::string(kJsonMaxDepth, '[') + std::string(kJsonMaxDepth, ']'), json));
}

// Three members stay within the reader's linear scan, while forty go past 16 and use its hash
// index. The size check shows that the repeated k1 replaced a member instead of adding one.
TEST(JsonReaderTest, RepeatedKeyKeepsTheLastValueInSmallAndLargeObjects) {
  for (const int members : {3, 40}) {
    std::string text = "{";
    for (int i = 0; i < members; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    text += "\"k1\":\"last\"}";
    Json json;
    ASSERT_TRUE(ParseJson(text, json));
    EXPECT_EQ(json.size(), static_cast<std::size_t>(members));
    EXPECT_EQ(json["k1"], "last");
    EXPECT_EQ(json["k0"], 0);
  }
}

TEST(JsonWriterTest, WritesTextThatReadsBack) {
  Json json = Json::object();
  json["text"] = std::string("q\"\\\n\x01\x1F\xC3\xA9");
  json["bad"] = std::string("a\xFFz");
  json["whole"] = 2.0;
  json["tenth"] = 0.1;
  json["nan"] = std::nan("");
  json["list"] = Json::array({1, -2, true, nullptr});
  const std::string text = WriteJson(json);
  EXPECT_EQ(text,
            "{\"text\":\"q\\\"\\\\\\n\\u0001\\u001f\xC3\xA9\",\"bad\":\"a\xEF\xBF\xBDz\",\"whole\":2.0,"
            "\"tenth\":0.1,\"nan\":null,\"list\":[1,-2,true,null]}");
  // Reading back shows that 2.0 kept its float kind and that the short text 0.1 restores the same
  // double.
  Json back;
  ASSERT_TRUE(ParseJson(text, back));
  EXPECT_TRUE(back["whole"].is_number_float());
  EXPECT_EQ(back["tenth"].get<double>(), 0.1);
}

}  // namespace
}  // namespace Ferrule
