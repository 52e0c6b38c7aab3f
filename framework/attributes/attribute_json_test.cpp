/*
 * Checks the JSON forms by writing records to text and reading them back, and by feeding in
 * incomplete and malformed text.
 */
#include "framework/attributes/attribute_json.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/json/json_text.h"

namespace Ferrule {
namespace {

TEST(AttributeJsonTest, RecordsRoundTrip) {
  // The value is negative and far beyond 64 bits, so a detour through a native integer or a double
  // would lose digits. The exact text below also pins the key order, MULTIPLY as 2 and the joined
  // flags as 1 + 128 = 129.
  const BigAttributeModifier big{3, EModifierType::MULTIPLY, mpz_class("-123456789012345678901234567890"), 100000,
                                 EPayloadFlags::CLAMP | EPayloadFlags::OVERFLOW};
  const std::string text = ToJsonText(big);
  EXPECT_EQ(text, R"({"attribute":3,"type":2,"value":-123456789012345678901234567890,"divider":100000,"flags":129})");
  BigAttributeModifier bigBack;
  ASSERT_TRUE(FromJsonText(text, bigBack));
  EXPECT_EQ(bigBack, big);

  const AttributeModifier mf{2, EModifierType::ADD, 0.7f, EPayloadFlags::ROUND};
  AttributeModifier mfBack;
  ASSERT_TRUE(FromJsonText(ToJsonText(mf), mfBack));
  EXPECT_EQ(mfBack, mf) << "floats survive the double form exactly";

  const Attribute attribute{1, -2.5f, 100, 0.1f};
  Attribute attributeBack;
  ASSERT_TRUE(FromJsonText(ToJsonText(attribute), attributeBack));
  EXPECT_EQ(attributeBack, attribute);

  BigAttribute bigAttribute;
  ASSERT_TRUE(FromJsonText(R"({"id":4,"value":99999999999999999999999})", bigAttribute));
  EXPECT_EQ(bigAttribute.value, mpz_class("99999999999999999999999"));
}

TEST(AttributeJsonTest, MissingFieldsKeepDefaultsWrongOnesFail) {
  BigAttributeModifier partial;
  ASSERT_TRUE(FromJsonText(R"({"attribute":1,"type":1,"value":5})", partial));
  EXPECT_EQ(partial.divider, 1);

  Attribute attribute{7, 1, 2, 3};
  // In turn: text for a number, a number too large for a float, a fraction for an integer, and an
  // array in place of an object.
  for (const char* bad : {R"({"id":"1"})", R"({"maxValue":1e300})", R"({"id":1.5})", "[]"}) {
    EXPECT_FALSE(FromJsonText(bad, attribute)) << bad;
  }
  // The starting values differ from the defaults, so a partly written or reset target would show.
  EXPECT_EQ(attribute, (Attribute{7, 1, 2, 3}));
}

}  // namespace
}  // namespace Ferrule
