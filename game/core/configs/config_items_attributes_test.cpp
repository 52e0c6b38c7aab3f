/*
 * Checks that a table entry evaluates to the right record at a level, and that reads outside a
 * record's lists give default values. The first test fills data by hand, so it must call Build
 * itself and skips the checks that Read makes. The second works on a bare record without any
 * table.
 */
#include "game/core/configs/config_items_attributes.h"

#include <gtest/gtest.h>

#include "platform/engine/log/log.h"

namespace game {
namespace {

using Ferrule::Attribute;
using Ferrule::AttributeModifier;
using Ferrule::EModifierType;
using Curve = ItemAttributesLevelsData::AttributeLevelsData;

TEST(ConfigItemsAttributesTest, AnItemsRecordIsItsCurvesAtItsLevel) {
  // The capture is set up ahead of Build so that the duplicate error raised there can be compared
  // afterwards.
  engine::LogCapture log;
  Config_ItemsAttributes table;
  EXPECT_FALSE(table.Get(Ferrule::Item("EQUIPMENT", "MERGE_OBJECT", 1))) << "without data";
  // The third entry repeats the first id with a constant 999, so a lookup that took the later
  // entry would show at once in the value.
  table.data = {{
      {"EQUIPMENT_MERGE_OBJECT", std::vector<Curve>{{2, 0, {3.0f, 5.0f, 2.0f}}}, std::nullopt},
      {"UPGRADE_DAMAGE", std::nullopt, std::vector<Curve>{{2, 2, {0.0f, 0.1f, 1.0f}}, {4, 1, {0.0f, 0.0f, 0.5f}}}},
      {"EQUIPMENT_MERGE_OBJECT", std::vector<Curve>{{2, 0, {0.0f, 0.0f, 999.0f}}}, std::nullopt},
  }};
  table.Build();
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Duplicate type ID: EQUIPMENT_MERGE_OBJECT"});

  const std::optional<ObjectAttributesData> gun = table.Get(Ferrule::Item("EQUIPMENT", "MERGE_OBJECT", 2));
  ASSERT_TRUE(gun);
  EXPECT_EQ(gun->typeIdPair, "EQUIPMENT_MERGE_OBJECT");
  EXPECT_EQ(gun->attributes, (std::vector<Attribute>{{2, 0.0f, 24.0f, 24.0f}})) << "the first entry: 3·4 + 5·2 + 2";
  EXPECT_EQ(gun->modifiers, std::vector<AttributeModifier>{}) << "a missing curve list gives an empty list";
  EXPECT_EQ(gun->payload, "");

  // The amount is the level, and at 0 the a and b terms vanish. The curves 0.1·level + 1 and 0.5
  // therefore give 1 and 0.5.
  const std::optional<ObjectAttributesData> upgrade = table.Get(Ferrule::Item("UPGRADE", "DAMAGE", 0));
  ASSERT_TRUE(upgrade);
  EXPECT_EQ(upgrade->modifiers, (std::vector<AttributeModifier>{{2, EModifierType::MULTIPLY, 1.0f},
                                                                {4, EModifierType::ADD, 0.5f}}))
      << "level 0 gives the c values";
  EXPECT_FALSE(table.Get(Ferrule::Item("UPGRADE", "SPEED", 3)));
}

TEST(ObjectAttributesDataTest, ReadsOutsideTheListsAreAllZero) {
  ObjectAttributesData record;
  EXPECT_EQ(record.GetAttribute(0), Attribute{}) << "missing list";
  // Two attributes share id 2 with different values, which separates lookup by position from
  // lookup by id: position 1 and the first match for id 2 both give 7, never 9.
  record.attributes = {{{1, 0.0f, 5.0f, 5.0f}, {2, 0.0f, 7.0f, 7.0f}, {2, 0.0f, 9.0f, 9.0f}}};
  record.modifiers = {{{4, EModifierType::MULTIPLY, 1.5f}}};
  EXPECT_EQ(record.GetAttribute(1).currentValue, 7.0f);
  EXPECT_EQ(record.GetAttribute(3), Attribute{});
  EXPECT_EQ(record.GetAttribute(-1), Attribute{});
  EXPECT_EQ(record.GetAttributeById(2).currentValue, 7.0f) << "the first of an id";
  EXPECT_EQ(record.GetAttributeById(5), Attribute{});
  EXPECT_EQ(record.GetAttributeModifierById(4).value, 1.5f);
  EXPECT_EQ(record.GetAttributeModifier(1), AttributeModifier{});
}

}  // namespace
}  // namespace game
