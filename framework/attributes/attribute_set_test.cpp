/*
 * Runs an AttributeSet on a scene object and checks what it stores, what its change events carry
 * and what reaches the log. The fixture fills the set with float attributes 1 and 2 and big
 * attribute 1, then records later change events in two vectors, which the tests compare with the
 * expected records and modifiers. Some tests add pre-change listeners of their own to rewrite a
 * modifier on its way to the record.
 */
#include "framework/attributes/attribute_set.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/testing/runtime_fixture.h"

namespace Ferrule {
namespace {

using F = EPayloadFlags;
using T = EModifierType;

class AttributeSetTest : public engine::testing::RuntimeTest {
 protected:
  // The recording listeners are added after the three starting attributes, so those adds are not
  // recorded and both vectors start empty. The number beside the owner tells listeners apart:
  // tests use 2 and 3 for their own.
  AttributeSetTest() {
    engine::SceneObject* unit = engine::SceneObject::Create("unit");
    m_set = unit->AddComponent<AttributeSet>();
    m_set->AddAttribute(Attribute{1, 0, 100, 90});
    m_set->AddAttribute(Attribute{2, 0, 10, 5});
    m_set->AddBigAttribute(BigAttribute{1, 101});
    m_set->e_onAttributeChange.Add(this, 1, [this](const Attribute& a_attrib, const AttributeModifier& a_mf) {
      m_changes.emplace_back(a_attrib, a_mf);
    });
    m_set->e_onBigAttributeChange.Add(this, 1, [this](const BigAttribute& a_attrib, const BigAttributeModifier& a_mf) {
      m_bigChanges.emplace_back(a_attrib, a_mf);
    });
    m_log.Clear();
  }

  AttributeSet* m_set = nullptr;
  std::vector<std::pair<Attribute, AttributeModifier>> m_changes;
  std::vector<std::pair<BigAttribute, BigAttributeModifier>> m_bigChanges;
};

TEST_F(AttributeSetTest, AppliesStoresAndReports) {
  const AttributeModifier mf{1, T::ADD, 20, F::CLAMP};
  EXPECT_TRUE(m_set->ApplyAttributeModifier(mf));
  // 90 + 20 = 110, capped by CLAMP at the maximum of 100.
  EXPECT_EQ(m_set->GetAttribute(1), (Attribute{1, 0, 100, 100}));
  ASSERT_EQ(m_changes.size(), 1u);
  EXPECT_EQ(m_changes[0].first, (Attribute{1, 0, 100, 100}));
  EXPECT_EQ(m_changes[0].second, mf);
}

TEST_F(AttributeSetTest, MultiplyByZeroIsNotReportedAsApplied) {
  // The modifier passes the set's own check and is refused by the record, which is why a message
  // is logged here.
  EXPECT_FALSE(m_set->ApplyAttributeModifier(AttributeModifier{1, T::MULTIPLY, 0, F::NONE}));
  EXPECT_EQ(m_set->GetAttributeValue(1), 90);
  EXPECT_TRUE(m_changes.empty());
  EXPECT_EQ(m_log.Errors(), (std::vector<std::string>{"Multiply attribute bu 0 is not allowed yet:)"}));

  EXPECT_FALSE(m_set->ApplyBigAttributeModifier(BigAttributeModifier{1, T::MULTIPLY, 0, 1, F::NONE}));
  EXPECT_EQ(m_set->GetBigAttributeValue(1), 101);
  EXPECT_TRUE(m_bigChanges.empty());
}

TEST_F(AttributeSetTest, PreChangeListenerRewritesTheModifier) {
  m_set->e_onPreAttributeChange.Add(this, 2, [](AttributeModifier& a_mf) { a_mf.value *= 2; });
  EXPECT_TRUE(m_set->ApplyAttributeModifier(AttributeModifier{2, T::ADD, 1.5f, F::NONE}));
  // The listener doubles 1.5 to 3, and 5 + 3 = 8 stays below the maximum of 10.
  EXPECT_EQ(m_set->GetAttributeValue(2), 8.0f);
  ASSERT_EQ(m_changes.size(), 1u);
  EXPECT_EQ(m_changes[0].second.value, 3.0f) << "the change event shows the modifier applied";
}

TEST_F(AttributeSetTest, PreChangeListenerCanBreakTheModifier) {
  struct Rewrite {
    const char* label;
    void (*rewrite)(AttributeModifier&);
    std::vector<std::string> errors;
  };
  // Both rewrites happen after the set's own check has passed, so the refusal comes from the
  // record: type NONE is invalid, and attribute 2 does not match the copy of record 1 already
  // taken.
  const Rewrite rewrites[] = {
      {"type_none", [](AttributeModifier& a_mf) { a_mf.type = T::NONE; }, {"ApplyAttributeMF -> Bad Parameters!"}},
      {"other_attribute", [](AttributeModifier& a_mf) { a_mf.attribute = 2; },
       {"Trying to apply wrong modifier to the attribute!  MF: 2  ATTRIB: 1 ", "ApplyAttributeMF -> Bad Parameters!"}},
  };
  for (const Rewrite& r : rewrites) {
    m_set->e_onPreAttributeChange.Add(this, 3, [&r](AttributeModifier& a_mf) { r.rewrite(a_mf); });
    m_log.Clear();
    EXPECT_FALSE(m_set->ApplyAttributeModifier(AttributeModifier{1, T::ADD, 5, F::NONE})) << r.label;
    EXPECT_FALSE(m_set->ApplyAttributeMaxValueModifier(AttributeModifier{1, T::ADD, 5, F::NONE})) << r.label;
    EXPECT_EQ(m_set->GetAttribute(1), (Attribute{1, 0, 100, 90})) << r.label;
    EXPECT_EQ(m_set->GetAttribute(2), (Attribute{2, 0, 10, 5})) << r.label;
    EXPECT_TRUE(m_changes.empty()) << r.label;
    // The current-value and the maximum path run once each and log the same messages, hence the
    // list twice over.
    std::vector<std::string> twice = r.errors;
    twice.insert(twice.end(), r.errors.begin(), r.errors.end());
    EXPECT_EQ(m_log.Errors(), twice) << r.label;
    // Removed at the end of the round, so that the next round's rewrite acts alone.
    m_set->e_onPreAttributeChange.Remove(this, 3);
  }
}

TEST_F(AttributeSetTest, BigPreChangeListenerCutsTheLoss) {
  // The way health stops at zero: a loss larger than what is left is cut to it.
  m_set->e_onPreBigAttributeChange.Add(this, 2, [this](BigAttributeModifier& a_mf) {
    // Nothing is stored yet when the pre-change event runs, so the listener reads the old 101. For
    // a loss of 500 the test 500 > 101 holds and the value becomes -101, giving 101 - 101 = 0.
    const mpz_class left = m_set->GetBigAttributeValue(a_mf.attribute);
    if (a_mf.type == T::ADD && a_mf.value < 0 && -a_mf.value > left) a_mf.value = -left;
  });
  EXPECT_TRUE(m_set->ApplyBigAttributeModifier(BigAttributeModifier{1, T::ADD, -500, 1, F::NONE}));
  EXPECT_EQ(m_set->GetBigAttributeValue(1), 0);
  ASSERT_EQ(m_bigChanges.size(), 1u);
  EXPECT_EQ(m_bigChanges[0].second.value, -101);
}

TEST_F(AttributeSetTest, MissingAttributesAndInvalidModifiers) {
  EXPECT_FALSE(m_set->ApplyAttributeModifier(AttributeModifier{5, T::ADD, 1, F::NONE}));
  // Attribute 1 exists, so this refusal comes from the validity check on type NONE.
  EXPECT_FALSE(m_set->ApplyAttributeModifier(AttributeModifier{1, T::NONE, 1, F::NONE}));
  EXPECT_FALSE(m_set->ApplyBigAttributeModifier(BigAttributeModifier{5, T::ADD, 1, 1, F::NONE}));
  EXPECT_FALSE(m_set->ApplyAttributeMaxValueModifier(AttributeModifier{1, T::NONE, 1, F::NONE}));
  EXPECT_TRUE(m_log.Entries().empty()) << "the set level fails silently";

  EXPECT_FALSE(m_set->ApplyAttributeMaxValueModifier(AttributeModifier{5, T::SET, 1, F::NONE}));
  ASSERT_EQ(m_log.Entries().size(), 1u);
  EXPECT_EQ(m_log.Entries()[0].text, "There is not atribute in set: 5");
  EXPECT_EQ(m_log.Entries()[0].context, "unit");
}

TEST_F(AttributeSetTest, MaxValueModifierThroughTheSet) {
  EXPECT_TRUE(m_set->ApplyAttributeMaxValueModifier(AttributeModifier{1, T::SET, 50, F::CLAMP}));
  // CLAMP brings the current value from 90 down to the new maximum of 50.
  EXPECT_EQ(m_set->GetAttribute(1), (Attribute{1, 0, 50, 50}));
  ASSERT_EQ(m_changes.size(), 1u);
  EXPECT_EQ(m_changes[0].first.maxValue, 50);
}

TEST_F(AttributeSetTest, AddingAttributes) {
  EXPECT_TRUE(m_set->AddAttribute(Attribute{3, 1, 2, 1.5f}));
  ASSERT_EQ(m_changes.size(), 1u);
  EXPECT_EQ(m_changes[0].second, AttributeModifier{}) << "an add reports the all-zero modifier";
  // A duplicate id is refused with a message, an id of 0 without one, so the log below has no line
  // for attribute 0.
  EXPECT_FALSE(m_set->AddAttribute(Attribute{3, 0, 0, 0}));
  EXPECT_FALSE(m_set->AddAttribute(Attribute{0, 0, 0, 0}));
  EXPECT_FALSE(m_set->AddBigAttribute(BigAttribute{1, 5}));
  EXPECT_EQ(m_log.Errors(), (std::vector<std::string>{"Already has attribute: 3", "Already has big attribute: 1"}));
  EXPECT_EQ(m_set->GetAttribute(3).currentValue, 1.5f);
}

TEST_F(AttributeSetTest, ReplacingTheTables) {
  m_set->AddAttributes({});
  EXPECT_EQ(m_log.Errors(), (std::vector<std::string>{"Bad attributes list parameter!"}));
  EXPECT_TRUE(m_set->HasAttribute(1)) << "an empty list keeps the old table";

  m_log.Clear();
  // The second 3 is refused and logged twice, first by AddAttribute and then by the loop in
  // AddAttributes. The two adds that succeed, 3 and 4, make two change events.
  m_set->AddAttributes({Attribute{3, 0, 1, 1}, Attribute{3, 0, 2, 2}, Attribute{4, 0, 1, 0}});
  EXPECT_FALSE(m_set->HasAttribute(1)) << "the old attributes are dropped";
  EXPECT_EQ(m_set->GetAttribute(3).maxValue, 1) << "the first of an id wins";
  EXPECT_TRUE(m_set->HasAttribute(4));
  EXPECT_EQ(m_log.Errors(), (std::vector<std::string>{"Already has attribute: 3", "Unable to add attribute 3 -> skip..."}));
  EXPECT_EQ(m_changes.size(), 2u);

  m_log.Clear();
  // AddBigAttribute is silent about id 0, so the loop's message is the sole one.
  m_set->AddBigAttributes({BigAttribute{0, 1}, BigAttribute{2, 7}});
  EXPECT_FALSE(m_set->HasBigAttribute(1));
  EXPECT_EQ(m_set->GetBigAttributeValue(2), 7);
  EXPECT_EQ(m_log.Errors(), (std::vector<std::string>{"Unable to add big attribute 0 -> skip..."}));
  m_set->AddBigAttributes({});
  EXPECT_TRUE(m_log.Contains("Bad big attributes list parameter!"));
}

TEST_F(AttributeSetTest, SetRemoveAndReads) {
  // Replacing is a removal without an event followed by an add with one, so a single change is
  // recorded.
  EXPECT_TRUE(m_set->SetAttribute(Attribute{1, -1, 1, 0}));
  EXPECT_EQ(m_set->GetAttribute(1), (Attribute{1, -1, 1, 0}));
  EXPECT_EQ(m_changes.size(), 1u);
  EXPECT_FALSE(m_set->SetAttribute(Attribute{0, 0, 0, 0}));
  // Thirty digits are far beyond 64 bits, so the number is built from text.
  EXPECT_TRUE(m_set->SetBigAttribute(BigAttribute{1, mpz_class("123456789012345678901234567890")}));
  EXPECT_EQ(m_set->GetBigAttributeValue(1), mpz_class("123456789012345678901234567890"));
  EXPECT_TRUE(m_log.Errors().empty());

  EXPECT_TRUE(m_set->RemoveAttribute(2));
  EXPECT_FALSE(m_set->RemoveAttribute(2));
  EXPECT_TRUE(m_set->RemoveBigAttribute(1));
  EXPECT_EQ(m_set->GetAttribute(2), Attribute{});
  EXPECT_EQ(m_set->GetAttributeValue(2), 0.0f);
  EXPECT_EQ(m_set->GetBigAttribute(1), BigAttribute{});
  EXPECT_EQ(m_set->GetBigAttributeValue(1), 0);
  EXPECT_EQ(m_changes.size(), 1u) << "removal raises no event";
}

}  // namespace
}  // namespace Ferrule
