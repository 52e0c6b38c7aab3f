/*
 * Checks how the configuration root is loaded and how rarity colours are picked. The fixture tests
 * go through LoadNow on the prefab address, first with the shipped tables and then with a copy
 * whose gun table is emptied, and look at the root, the load error and the log. The asset root is
 * shared static state, so the fixture puts it back after each test. The colour tests fill an
 * OrvaneConfigTables by hand and load no files.
 */
#include "game/core/configs/orvane_configs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/core/constants/constants.h"
#include "platform/engine/assets/asset_paths.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/testing/runtime_fixture.h"
#include "platform/engine/testing/temp_folder.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::Color;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kPink{1, 0.5f, 0.5f, 1};

class OrvaneConfigsTest : public engine::testing::RuntimeTest {
 protected:
  OrvaneConfigsTest() { RegisterConfigTemplates(); }
  // Runs before m_assets is destroyed, so the asset root doesn't stay on the temporary copy when
  // the next test starts.
  ~OrvaneConfigsTest() override { engine::AssetPaths::SetRoot(m_shippedAssets); }

  // Points the assets folder at a copy of the shipped tables with guns.json spoilt.
  void UseSpoiltTables() {
    // The whole folder is copied and then one file is overwritten, so the gun table is the one
    // difference from the shipped set. The copy is read before SetRoot switches folders.
    fs::create_directories(m_assets / "configs");
    for (const fs::directory_entry& entry : fs::directory_iterator(ConfigTablesFolder())) {
      fs::copy_file(entry.path(), m_assets / "configs" / entry.path().filename());
    }
    // The temporary stream closes at the end of this statement, so the text is written out before
    // a load reads it.
    std::ofstream(m_assets / "configs" / ConfigFiles::GUNS, std::ios::trunc) << "{\"data\": []}";
    engine::AssetPaths::SetRoot(m_assets.Path());
  }

  const fs::path m_shippedAssets = engine::AssetPaths::Root();
  engine::testing::TempFolder m_assets;
};

TEST_F(OrvaneConfigsTest, LoadsOnceFromItsAddressAndOutlivesSceneLoads) {
  EXPECT_EQ(OrvaneConfigs::I(), nullptr) << "no root before the load, and asking makes none";
  EXPECT_FALSE(Ferrule::Configs::Exist());

  ASSERT_TRUE(Ferrule::Configs::LoadNow(Constants::Path::CONFIGS_PREFAB));
  OrvaneConfigs* root = OrvaneConfigs::I();
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(OrvaneConfigs::LoadError().empty());
  EXPECT_TRUE(root->stages.Find(Constants::Item::Id::COMMON)) << "the tables were read before the root existed";
  EXPECT_FALSE(root->rarityPrimaryColors.empty());

  ASSERT_TRUE(Ferrule::Configs::LoadNow(Constants::Path::CONFIGS_PREFAB));
  EXPECT_EQ(OrvaneConfigs::I(), root) << "a second load makes no second root";

  runtime().Scenes().Register(1, "main", nullptr);
  ASSERT_TRUE(runtime().Scenes().Load(1));
  EXPECT_EQ(OrvaneConfigs::I(), root);
  EXPECT_TRUE(m_log.Errors().empty());
}

TEST_F(OrvaneConfigsTest, RefusedTablesMakeNoRootAndSayWhy) {
  UseSpoiltTables();
  EXPECT_FALSE(Ferrule::Configs::LoadNow(Constants::Path::CONFIGS_PREFAB));
  EXPECT_EQ(OrvaneConfigs::I(), nullptr);
  const std::string expected = "Configuration table \"" + (m_assets / "configs" / ConfigFiles::GUNS).string() +
                               "\" is refused: data: the type 1 (GUN) is missing; every level needs a gun";
  EXPECT_EQ(OrvaneConfigs::LoadError(), expected);
  // Asserted, because the next two lines index the list. The table's own reason is logged first,
  // then the general message that names the prefab.
  ASSERT_EQ(m_log.Errors().size(), 2u);
  EXPECT_EQ(m_log.Errors()[0], expected);
  EXPECT_EQ(m_log.Errors()[1], "Unable to load the configuration root from \"" + std::string(Constants::Path::CONFIGS_PREFAB) + "\".");

  Frame();
  EXPECT_TRUE(runtime().Scenes().Active().Roots().empty()) << "the empty root object is gone after the frame";

  // A refused load doesn't block a later one: with the folder restored the same call succeeds and
  // the old error text is cleared.
  engine::AssetPaths::SetRoot(m_shippedAssets);
  EXPECT_TRUE(Ferrule::Configs::LoadNow(Constants::Path::CONFIGS_PREFAB)) << "mended tables load";
  EXPECT_TRUE(OrvaneConfigs::LoadError().empty());
}

TEST(RarityColorsTest, IndexIsClampedAndMissingColoursAreEmpty) {
  struct Case {
    const char* what;
    std::vector<Color> primary;
    std::vector<Color> secondary;
    std::int32_t index;
    Color expectedPrimary;
    Color expectedSecondary;
  };
  // The index is clamped to the primary list, and the result is used for both lists. With three
  // primary colours 7 becomes 2. Index 2 with one secondary colour gives blue and clear, as the
  // secondary list isn't clamped on its own. With no primary colours both are clear, even though a
  // secondary one exists.
  const Case cases[] = {
      {"in range", {kRed, kGreen, kBlue}, {kPink, kPink, kRed}, 1, kGreen, kPink},
      {"negative reads index 0", {kRed, kGreen, kBlue}, {kPink, kGreen, kBlue}, -3, kRed, kPink},
      {"past the end reads the last", {kRed, kGreen, kBlue}, {kPink, kGreen, kRed}, 7, kBlue, kRed},
      {"fewer secondary colours", {kRed, kGreen, kBlue}, {kPink}, 2, kBlue, Color::Clear()},
      {"no primary colours", {}, {kPink}, 0, Color::Clear(), Color::Clear()},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    OrvaneConfigTables tables;
    tables.rarityPrimaryColors = test.primary;
    tables.raritySecondaryColors = test.secondary;
    const auto [primary, secondary] = tables.GetRarityColors(test.index);
    EXPECT_EQ(primary, test.expectedPrimary);
    EXPECT_EQ(secondary, test.expectedSecondary);
  }
}

TEST(RarityColorsTest, AnItemsColoursFollowItsRarityStep) {
  engine::LogCapture log;
  OrvaneConfigTables tables;
  tables.rarityPrimaryColors = {kRed, kGreen, kBlue};
  tables.raritySecondaryColors = {kRed, kGreen, kBlue};
  tables.forge.rarityUnlockStages = {0, 5, 10};
  // 31 names and 3 rarities: 10 levels a step.
  tables.equipmentSprites.data = {{EquipmentData::EType::FORGE_2, std::vector<std::string>(31, "x")}};
  tables.equipmentSprites.Build();
  struct Case {
    std::int32_t level;
    std::int32_t rarity;
  };
  // Steps start at level 1: (level - 1) / 10 gives 0 for 10, 1 for 11 and 9 for 95. Level 0 is
  // rarity 0 too, and the rarity isn't capped at the three that have colours.
  for (const Case test : {Case{0, 0}, Case{1, 0}, Case{10, 0}, Case{11, 1}, Case{20, 1}, Case{21, 2}, Case{95, 9}}) {
    const Ferrule::Item piece("EQUIPMENT", "FORGE_2", test.level);
    EXPECT_EQ(tables.EquipmentRarity(piece), test.rarity) << "level " << test.level;
  }
  EXPECT_EQ(tables.GetRarityColors(Ferrule::Item("EQUIPMENT", "FORGE_2", 15)).first, kGreen);
  EXPECT_EQ(tables.GetRarityColors(Ferrule::Item("EQUIPMENT", "FORGE_2", 95)).first, kBlue) << "a rarity past the colours reads the last";
  EXPECT_TRUE(log.Errors().empty());

  // (15 - 1) / 10 still gives 1. The log was empty just before, so both errors come from this
  // call.
  EXPECT_EQ(tables.EquipmentRarity(Ferrule::Item("EQUIPMENT", "HAT", 15)), 1) << "an unknown kind falls back to 10 levels a step";
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"NONE is not a valid equipment type",
                                                     "GetRarityLevelsRange -> ERROR! Please fix it... "}));
}

}  // namespace
}  // namespace game
