/*
 * Drives the trigger area through simulated frames, with real colliders and attribute sets instead
 * of direct calls to the callback. The fixture builds one area and makes units on demand; a test
 * moves a unit by its transform, runs frames, and then reads the attribute values and m_changes,
 * the log that every unit with a set writes to. Init has to come before the unit enters, since an
 * entry uses the list held at that moment.
 */
#include "framework/attributes/apply_attribute_mfs_on_trigger_2d.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/testing/runtime_fixture.h"
#include "framework/attributes/attribute_set.h"

namespace Ferrule {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using F = EPayloadFlags;
using T = EModifierType;

constexpr std::int32_t kHealth = 1;
constexpr std::int32_t kSpeed = 2;

// A circle area of radius 0.5 (before scaling) at the origin, and units that walk into it.
class ApplyOnTriggerTest : public engine::testing::RuntimeTest {
 protected:
  // The area gets its collider here but no modifiers, so each test calls Init to choose the list
  // and the scale.
  ApplyOnTriggerTest() {
    engine::SceneObject* area = engine::SceneObject::Create("area");
    auto* collider = area->AddComponent<engine::CircleCollider2D>();
    m_area = area->AddComponent<ApplyAttributeMFsOnTrigger2D>();
    m_area->SetMyCollider(collider);
  }

  // A unit with a small solid box, health 5 of 100 and speed 1 of 10, far from the area.
  engine::SceneObject* UnitObject(const std::string& a_name, bool a_withSet) {
    engine::SceneObject* unit = engine::SceneObject::Create(a_name);
    // Units start ten units away, so that the later move into the area counts as an entry.
    unit->GetTransform().SetPosition({10.0f, 0.0f});
    auto* box = unit->AddComponent<engine::BoxCollider2D>();
    box->SetSize({0.2f, 0.2f});
    box->SetTrigger(false);
    if (!a_withSet) return unit;
    auto* set = unit->AddComponent<AttributeSet>();
    set->AddAttribute(Attribute{kHealth, 0, 100, 5});
    set->AddAttribute(Attribute{kSpeed, 0, 10, 1});
    // Records each change as name:id=value. std::to_string prints a float with six decimals, so
    // health 15 on "unit" becomes "unit:1=15.000000".
    set->e_onAttributeChange.Add(this, 1, [this, a_name](const Attribute& a_attrib, const AttributeModifier&) {
      m_changes.push_back(a_name + ":" + std::to_string(a_attrib.id) + "=" + std::to_string(a_attrib.currentValue));
    });
    return unit;
  }
  // For tests that need only the set. The object is still reachable through the set's Owner(),
  // which MoveTo relies on.
  AttributeSet* Unit(const std::string& a_name) { return UnitObject(a_name, true)->GetComponent<AttributeSet>(); }
  static void MoveTo(const AttributeSet* a_set, engine::Vec2 a_at) { a_set->Owner().GetTransform().SetPosition(a_at); }

  ApplyAttributeMFsOnTrigger2D* m_area = nullptr;
  std::vector<std::string> m_changes;
};

// First entry: health 5 + 10 = 15, then 15 x 2 = 30, and speed is set to 3. Second entry: 30 + 10
// = 40, then 80. In the other order the first entry would give 5 x 2 + 10 = 20, so the result
// proves the list order.
TEST_F(ApplyOnTriggerTest, EachEntryAppliesTheListInOrder) {
  m_area->Init(1.0f, {{kHealth, T::ADD, 10, F::NONE}, {kHealth, T::MULTIPLY, 2, F::NONE}, {kSpeed, T::SET, 3, F::NONE}});
  AttributeSet* unit = Unit("unit");
  Frame();
  EXPECT_THAT(m_changes, IsEmpty()) << "outside the area";

  MoveTo(unit, {0.1f, 0.0f});
  // Three frames inside the area, to show that only the entry itself applies the list.
  Frames(3);
  EXPECT_EQ(unit->GetAttributeValue(kHealth), 30.0f) << "added, then multiplied";
  EXPECT_EQ(unit->GetAttributeValue(kSpeed), 3.0f);
  EXPECT_EQ(m_changes.size(), 3u) << "once for staying inside";

  MoveTo(unit, {10.0f, 0.0f});
  Frames(2);  // the step of the move still sweeps over the area
  MoveTo(unit, {0.1f, 0.0f});
  Frame();
  EXPECT_EQ(unit->GetAttributeValue(kHealth), 80.0f) << "entering again applies again";
  // Speed was already 3 at the second entry, yet its SET is counted: the event also fires when the
  // value stays the same.
  EXPECT_EQ(m_changes.size(), 6u);
}

// Each case must pass quietly: no change event, health still 5, and no logged error, even for
// attribute 7, which the set does not hold.
TEST_F(ApplyOnTriggerTest, EntriesThatChangeNothing) {
  struct Case {
    const char* name;
    std::vector<AttributeModifier> mfs;
    bool withSet;
  };
  const Case cases[] = {
      {"an empty list", {}, true},
      {"an object without attribute set", {{kHealth, T::ADD, 10, F::NONE}}, false},
      {"an attribute the set lacks", {{7, T::ADD, 10, F::NONE}}, true},
  };
  for (const Case& c : cases) {
    m_changes.clear();
    m_log.Clear();
    m_area->Init(1.0f, c.mfs);
    engine::SceneObject* object = UnitObject("unit", c.withSet);
    // Null in the case without a set, which is why the health check below is conditional.
    const AttributeSet* unit = object->GetComponent<AttributeSet>();
    object->GetTransform().SetPosition({0.0f, 0.0f});
    Frames(2);
    EXPECT_THAT(m_changes, IsEmpty()) << c.name;
    if (unit) {
      EXPECT_EQ(unit->GetAttributeValue(kHealth), 5.0f) << c.name;
    }
    EXPECT_THAT(m_log.Errors(), IsEmpty()) << c.name;
    // Takes the unit out before the next case, so that it is not left standing in the area when
    // Init runs again.
    engine::Destroy(object, true);
  }
}

// The base radius 0.5 times the scale 3 gives 1.5. The unit's box at 1.2 spans 1.1 to 1.3, so it
// is reached only if the scale took effect, and health goes from 5 to 6. This also covers the
// overload that takes one modifier.
TEST_F(ApplyOnTriggerTest, InitSizesTheAreaThroughTheScale) {
  m_area->Init(3.0f, AttributeModifier{kHealth, T::ADD, 1, F::NONE});
  EXPECT_EQ(m_area->Owner().GetTransform().LocalScale(), (engine::Vec3{3.0f, 3.0f, 3.0f}));
  EXPECT_THAT(m_area->Modifiers(), ElementsAre(AttributeModifier{kHealth, T::ADD, 1, F::NONE}));
  AttributeSet* unit = Unit("unit");
  MoveTo(unit, {1.2f, 0.0f});  // outside radius 0.5, inside 1.5
  Frame();
  EXPECT_EQ(unit->GetAttributeValue(kHealth), 6.0f);
}

// The listener empties the area's list at the first health change, while two modifiers are still
// to come. The entry works on its own copy, so health still goes 5, 15, 35 and speed 1, 2.
TEST_F(ApplyOnTriggerTest, AListReplacedDuringAnEntryDoesNotCutItShort) {
  m_area->Init(1.0f, {{kHealth, T::ADD, 10, F::NONE}, {kHealth, T::ADD, 20, F::NONE}, {kSpeed, T::ADD, 1, F::NONE}});
  AttributeSet* unit = Unit("unit");
  unit->e_onAttributeChange.Add(this, 2, [this](const Attribute& a_attrib, const AttributeModifier&) {
    if (a_attrib.id == kHealth) m_area->Init(1.0f, std::vector<AttributeModifier>{});
  });
  MoveTo(unit, {0.0f, 0.0f});
  Frame();
  EXPECT_THAT(m_changes, ElementsAre("unit:1=15.000000", "unit:1=35.000000", "unit:2=2.000000"));
  EXPECT_THAT(m_area->Modifiers(), IsEmpty()) << "the next entry takes the new list";
}

}  // namespace
}  // namespace Ferrule
