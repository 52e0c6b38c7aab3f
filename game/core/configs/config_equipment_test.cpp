/*
 * Pins down the equipment tables through small hand-filled configurations: cell counts and
 * purchase prices of Config_Equipment, rarity steps and sprite names of Config_EquipmentSprites,
 * and the reading and writing of kind names. Most tests run a table of cases and print the kind on
 * failure. The sprite tests fill data directly and so call Build themselves before any lookup,
 * which also lets them use an empty name list that Read would refuse.
 */
#include "game/core/configs/config_equipment.h"

#include <gtest/gtest.h>

#include "game/core/configs/config_equipment_sprites.h"
#include "platform/engine/log/log.h"

namespace game {
namespace {

using EType = EquipmentData::EType;

TEST(ConfigEquipmentTest, CellCountsByKindAndCellType) {
  Config_Equipment equipment;
  EXPECT_EQ(equipment.GetCellsAmount(EType::MERGE_OBJECT, ECellType::EQUIP), 0) << "without lists";
  // The expected counts show that the kind's value is the position in each list: MERGE_OBJECT
  // takes entry 1 and FORGE_1 entry 2. The inventory list stops one entry earlier, so FORGE_1 has
  // 1 equip cell but 0 inventory cells.
  equipment.equipCellsAmountByEquipmentType = {{0, 6, 1}};
  equipment.inventoryCellsAmountByEquipmentType = {{0, 15}};
  struct Case {
    EType kind;
    ECellType cells;
    std::int32_t count;
  };
  const Case cases[] = {
      {EType::MERGE_OBJECT, ECellType::EQUIP, 6},     {EType::MERGE_OBJECT, ECellType::INVENTORY, 15},
      {EType::MERGE_OBJECT, ECellType::NONE, 0},      {EType::FORGE_1, ECellType::EQUIP, 1},
      {EType::FORGE_1, ECellType::INVENTORY, 0},      {EType::FORGE_2, ECellType::EQUIP, 0},
      {static_cast<EType>(-1), ECellType::EQUIP, 0},  {EType::COUNT, ECellType::EQUIP, 0},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(equipment.GetCellsAmount(test.kind, test.cells), test.count)
        << EquipmentData::NameOf(test.kind) << " cell type " << static_cast<int>(test.cells);
  }
}

TEST(ConfigEquipmentTest, PriceGrowsWithPurchasesAndTheFirstIsFree) {
  Config_Equipment equipment;
  // 10.9 and 99 are chosen to expose mistakes: an untruncated a would change the price of the
  // first paid purchase, and a c that was read would add to it.
  equipment.equipmentCostFunctions = {{{0.0f, 1.0f, 0.0f}, {10.9f, 1.5f, 99.0f}, {3.0f, 2.0f, 0.0f}}};
  struct Case {
    EType kind;
    std::int32_t purchases;
    const char* id;
    const char* amount;  // trunc(a) × n × int(b^n); c is not read
  };
  // The power is cut to an integer before multiplying: for 2 purchases, 1.5² = 2.25 becomes 2 and
  // the price is 40, where a late cut would give 45. With no purchases the factor n is 0, which
  // makes the first one free.
  const Case cases[] = {
      {EType::MERGE_OBJECT, 0, "SOFT", "0"},
      {EType::MERGE_OBJECT, 1, "SOFT", "10"},   // 10 × 1 × int(1.5)
      {EType::MERGE_OBJECT, 2, "SOFT", "40"},   // 10 × 2 × int(2.25)
      {EType::MERGE_OBJECT, 10, "SOFT", "5700"},  // 10 × 10 × int(57.67)
      {EType::FORGE_1, 3, "PARTS", "72"},       // 3 × 3 × 8: an exact power
      {EType::FORGE_1, -2, "PARTS", "0"},       // a count below zero never pays out
      {EType::FORGE_2, 5, "PARTS", "0"},        // no curve
  };
  for (const Case& test : cases) {
    const Ferrule::BigNum price = equipment.GetEquipmentCellItemCost(test.kind, test.purchases);
    EXPECT_EQ(price.id, test.id);
    EXPECT_EQ(price.amount.get_str(), test.amount) << EquipmentData::NameOf(test.kind) << " after " << test.purchases;
  }
}

TEST(ConfigEquipmentSpritesTest, RarityStepComesFromTheNumberOfNames) {
  engine::LogCapture log;
  Config_EquipmentSprites sprites;
  // 31 names leave 30 steps between first and last, which 5 rarities divide evenly into 6.
  sprites.data = {{EType::FORGE_1, std::vector<std::string>(31, "x")}, {EType::FORGE_2, {}}};
  sprites.Build();
  EXPECT_EQ(sprites.GetRarityLevelsRange(EType::FORGE_1, 5), 6);
  EXPECT_EQ(sprites.GetRarityLevelsRange(EType::FORGE_1, 0), 30);
  EXPECT_EQ(sprites.GetRarityLevelsRange(EType::FORGE_1, -1), 30);
  // Checked before the failing calls, so the two messages expected at the end can come from
  // nothing but the empty list and the unlisted kind.
  EXPECT_TRUE(log.Errors().empty());
  EXPECT_EQ(sprites.GetRarityLevelsRange(EType::FORGE_2, 5), 10) << "an empty list";
  EXPECT_EQ(sprites.GetRarityLevelsRange(EType::FORGE_3, 5), 10) << "a kind the table lacks";
  EXPECT_EQ(log.Errors(), std::vector<std::string>(2, "GetRarityLevelsRange -> ERROR! Please fix it... "));
}

TEST(ConfigEquipmentSpritesTest, IndexesPastTheEndRepeatTheLastTenNames) {
  std::vector<std::string> thirty;
  for (int i = 0; i < 30; ++i) thirty.push_back("n" + std::to_string(i));
  Config_EquipmentSprites sprites;
  // One list is longer than the ten repeating names and one is shorter, because the wrap starts at
  // count - 10, which is negative for the short one.
  sprites.data = {{EType::MERGE_OBJECT, thirty}, {EType::FORGE_1, {"a", "b", "c", "d", "e"}}};
  sprites.Build();
  struct Case {
    EType kind;
    std::int32_t index;
    const char* name;
  };
  // Index 30 is the first past the end and restarts at n20; 39 reaches n29 and 40 restarts again.
  // For the five names, 7 maps to -3 and gives an empty name.
  const Case cases[] = {
      {EType::MERGE_OBJECT, 0, "n0"},  {EType::MERGE_OBJECT, 29, "n29"}, {EType::MERGE_OBJECT, 30, "n20"},
      {EType::MERGE_OBJECT, 35, "n25"}, {EType::MERGE_OBJECT, 39, "n29"}, {EType::MERGE_OBJECT, 40, "n20"},
      {EType::MERGE_OBJECT, -1, ""},    {EType::FORGE_1, 4, "e"},         {EType::FORGE_1, 7, ""},
      {EType::FORGE_2, 0, ""},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(sprites.GetSpriteName(test.kind, test.index), test.name) << EquipmentData::NameOf(test.kind) << " " << test.index;
  }
}

TEST(EquipmentDataTest, KindNamesReadBothWays) {
  // Each value from 0 to 11 must survive the trip to its name and back, since configurations store
  // the name and not the number.
  for (std::int32_t value = 0; value <= 11; ++value) {
    const auto kind = static_cast<EType>(value);
    EXPECT_EQ(EquipmentData::Parse(EquipmentData::NameOf(kind)), kind);
  }
  // A value without a name is written as its digits, yet digits are not accepted when reading, so
  // this direction does not round-trip.
  EXPECT_EQ(EquipmentData::NameOf(static_cast<EType>(42)), "42");
  EXPECT_FALSE(EquipmentData::Parse("forge_1"));
  EXPECT_FALSE(EquipmentData::Parse("3")) << "kinds are read by name only";
  // TypeOf needs both parts to fit: the item type must be EQUIPMENT and the id a known kind;
  // otherwise the result is NONE.
  EXPECT_EQ(EquipmentData::TypeOf(Ferrule::Item("EQUIPMENT", "FORGE_3", 1)), EType::FORGE_3);
  EXPECT_EQ(EquipmentData::TypeOf(Ferrule::Item("UPGRADE", "FORGE_3", 1)), EType::NONE);
  EXPECT_EQ(EquipmentData::TypeOf(Ferrule::Item("EQUIPMENT", "HAT", 1)), EType::NONE);
}

}  // namespace
}  // namespace game
