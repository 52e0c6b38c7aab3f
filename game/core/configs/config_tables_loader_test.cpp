/*
 * Tests LoadConfigTables against the shipped tables and against spoiled copies of them. The first
 * tests load the shipped folder as it is and check that the names the game asks for are present,
 * which goes further than the loader's own checks. The later ones copy the folder, damage a file
 * through ConfigTablesCopy and compare the refusal with the expected text. Both the wording of the
 * refusals and the positions of entries in the shipped data are therefore part of what is tested.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "platform/engine/testing/temp_folder.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

std::string ReadText(const fs::path& a_path) {
  std::ifstream stream(a_path, std::ios::binary);
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

// Truncation matters when the new text is shorter than the old, as no old tail may remain. The
// stream is flushed and closed on return, so a load right after the call sees the complete file.
void WriteText(const fs::path& a_path, const std::string& a_text) {
  std::ofstream stream(a_path, std::ios::binary | std::ios::trunc);
  stream << a_text;
}

// A copy of the shipped tables that a test may spoil one file at a time.
class ConfigTablesCopy {
 public:
  // Copies only the .json files at the top of the folder; subfolders are not entered. m_folder is
  // already constructed when the body runs, and a failed copy throws, which fails the test.
  ConfigTablesCopy() {
    for (const fs::directory_entry& entry : fs::directory_iterator(ConfigTablesFolder())) {
      if (entry.path().extension() == ".json") fs::copy_file(entry.path(), m_folder / entry.path().filename());
    }
  }
  const fs::path& Folder() const { return m_folder.Path(); }
  fs::path File(const std::string& a_name) const { return m_folder / a_name; }

  // Parses the file, lets a_change alter the document in place and writes it back. It is const
  // because only the file on disk changes, not the object. Assigning to a key that does not exist
  // adds it, which lets a test introduce an unknown field.
  void Edit(const std::string& a_file, const std::function<void(Json&)>& a_change) const {
    Json json = Json::parse(ReadText(File(a_file)));
    a_change(json);
    WriteText(File(a_file), json.dump(2));
  }

 private:
  engine::testing::TempFolder m_folder;
};

TEST(ConfigTablesTest, ShippedTablesLoadAndPassEveryCheck) {
  OrvaneConfigTables tables;
  std::string error;
  // ASSERT stops the test here, because after a refused load the tables would still be empty and
  // each check below would fail for the wrong reason.
  ASSERT_TRUE(LoadConfigTables(ConfigTablesFolder(), tables, error)) << error;
  EXPECT_TRUE(error.empty());
  EXPECT_TRUE(tables.stages.Find("COMMON"));
  EXPECT_TRUE(tables.guns.Get(1));
  EXPECT_EQ(tables.rarityPrimaryColors.size(), tables.raritySecondaryColors.size());
}

// What the features look up by fixed names must be in the shipped data.
TEST(ConfigTablesTest, ShippedTablesCoverEveryNameTheGameLooksUp) {
  OrvaneConfigTables tables;
  std::string error;
  // The loops below dereference lists such as shop.data and partners.data, which hold nothing
  // after a refused load, so the test must not go on.
  ASSERT_TRUE(LoadConfigTables(ConfigTablesFolder(), tables, error)) << error;

  // The reverse of the loader's check: CheckStages starts from the environments that stages use,
  // this loop from the names in the game's constants.
  for (std::string_view environment : Constants::StageBackgrounds::ALL) {
    EXPECT_TRUE(tables.stageVisuals.Get(environment)) << environment;
  }
  for (const char* raid : {"RAID_SOFT", "RAID_XP", "RAID_PARTS", "RAID_UPGRADE", "RAID_PARTNER"}) {
    EXPECT_TRUE(tables.stages.Find(raid)) << raid;
  }
  // A mission needs both a generator and a place in the first set. CheckMissions starts from the
  // first set, so a mission absent from that set would go unnoticed there.
  for (std::string_view mission : Constants::Missions::Id::ALL) {
    EXPECT_TRUE(tables.missions.Get(mission)) << mission;
    EXPECT_TRUE(std::any_of(tables.general.initialMissions.begin(), tables.general.initialMissions.end(),
                            [&](const Ferrule::MissionData& a_mission) { return a_mission.id == mission; }))
        << mission << " is in the first set";
  }
  for (std::string_view effect : {Constants::Effects::HEAL_ON_KILL, Constants::Effects::HEAL_FULL, Constants::Effects::HEAL_STAGE_COMPLETE}) {
    EXPECT_TRUE(tables.effects.Get(effect)) << effect;
  }
  for (std::int32_t rarity = 0; rarity < Config_Partners::kRarities; ++rarity) {
    EXPECT_TRUE(tables.partners.GetByRarity(rarity)) << "partners of rarity " << rarity;
  }
  // The ids with their own chance rules are common partners.
  for (const char* id : {"15", "19"}) {
    // Must be an ASSERT, since the next line dereferences the result.
    ASSERT_TRUE(tables.partners.GetData(id)) << id;
    EXPECT_EQ(tables.partners.GetData(id)->rarity, 0) << id;
  }

  // Several entries can share a kind, so the kinds are gathered in a set first and then each
  // required one is looked up.
  std::set<EShopEntryKind> kinds;
  for (const auto& entry : *tables.shop.data) kinds.insert(ShopEntryData::KindOf(entry->id));
  for (const EShopEntryKind kind : {EShopEntryKind::GEMS, EShopEntryKind::BOX, EShopEntryKind::BUNDLE, EShopEntryKind::DAILY_FREE,
                                    EShopEntryKind::CURRENCY, EShopEntryKind::CURRENCY_AD_CAPS, EShopEntryKind::WEEKLY_PREMIUM,
                                    EShopEntryKind::WEEKLY_FREE}) {
    EXPECT_TRUE(kinds.contains(kind)) << "a shop entry of kind " << static_cast<int>(kind);
  }
  // The raid key refills, the bundles of the raid screen and the daily free records read by the bubbles.
  for (const char* id : {"currency_raid_1", "currency_raid_2", "currency_raid_3", "currency_raid_4", "currency_raid_5",
                         "currency_raid_6", "daily_free", "daily_ads", Constants::InApps::RAID_BUNDLE}) {
    EXPECT_TRUE(tables.shop.Get(id, false)) << id;
  }
  for (const auto& entry : *tables.shop.data) {
    // Daily free entries are exempt from the cap; for other entries priced in AD_WATCH a cap of 0
    // fails.
    if (entry->cost.id == Constants::Item::Id::AD_WATCH && ShopEntryData::KindOf(entry->id) != EShopEntryKind::DAILY_FREE) {
      EXPECT_GT(tables.adCaps.GetCap(entry->id), 0) << entry->id << " is paid with ads and needs a daily cap";
    }
  }
  // Bundles that run for 30 days are granted through the shop, which keeps their end date.
  for (const char* bundle : {Constants::InApps::VIP_BUNDLE, Constants::InApps::AFK_BUNDLE, Constants::InApps::RAID_BUNDLE}) {
    // Stricter than CheckPaidOffers, which accepts either source: here a reward list in the
    // general table is an error even when the shop entry exists.
    EXPECT_FALSE(tables.general.GetInAppPurchasesRewards(bundle)) << bundle;
    EXPECT_TRUE(tables.shop.Get(bundle, false)) << bundle;
  }

  const std::optional<std::vector<Ferrule::Item>> boosts = tables.upgrades.GetBoostItems(true);
  // The result is optional and is dereferenced in the loop, hence ASSERT.
  ASSERT_TRUE(boosts);
  for (const char* boost : {"DAMAGE", "SOFT", "SPECIAL_SPEED", "SPECIAL_ATTACK_SPEED"}) {
    EXPECT_TRUE(std::any_of(boosts->begin(), boosts->end(), [&](const Ferrule::Item& a_item) { return a_item.id == boost; }))
        << boost;
  }
  for (const char* key : {"UPGRADE_DAMAGE", "UPGRADE_MERGE_OBJECT_LEVEL", "UPGRADE_EQUIPMENT_LEVEL", "ARTIFACT_MERGE_OBJECT_LEVEL",
                          "ARTIFACT_EQUIPMENT_LEVEL", "CELL_UPGRADE_MERGE_OBJECT_ANY", "PET_MAIN"}) {
    EXPECT_TRUE(tables.upgrades.Find(key)) << key;
  }
  // Keys are an item type and an id joined by an underscore, the same form that the loader builds
  // for squad attributes and guns.
  for (const char* key : {"EQUIPMENT_FORGE_1", "EQUIPMENT_FORGE_2", "EQUIPMENT_FORGE_3", "EQUIPMENT_FORGE_4", "EQUIPMENT_FORGE_5",
                          "EQUIPMENT_FORGE_6", "CELL_UPGRADE_MERGE_OBJECT_ANY", "UPGRADE_DAMAGE", "BOOST_DAMAGE", "PET_MAIN",
                          "PET_SKILL_0"}) {
    EXPECT_TRUE(tables.itemsAttributes.Find(key)) << key;
  }
  // The ids come from the partners table itself, so a newly added partner fails here until its
  // attributes entry exists: id 15 needs PARTNER_15.
  for (const PartnerData& partner : *tables.partners.data) {
    EXPECT_TRUE(tables.itemsAttributes.Find("PARTNER_" + partner.id)) << "modifiers of partner " << partner.id;
  }
}

TEST(ConfigTablesTest, RefusedLoadLeavesTheTablesAsTheyWere) {
  ConfigTablesCopy copy;
  // The guns table is the last one the loader reads, so all the others have been read by the time
  // this value is refused. That makes it the strongest case for showing that no partial result
  // gets out.
  copy.Edit(ConfigFiles::GUNS, [](Json& a_json) { a_json["data"][0]["shotCooldown"] = 0; });
  OrvaneConfigTables tables;
  // A marker that the shipped data cannot produce: it has five primary colours, so a size of 1
  // after the load shows that the list was not replaced.
  tables.rarityPrimaryColors = {engine::Color::White()};
  std::string error;
  EXPECT_FALSE(LoadConfigTables(copy.Folder(), tables, error));
  EXPECT_EQ(error, "Configuration table \"" + copy.File(ConfigFiles::GUNS).string() +
                       "\" is refused: data[0].shotCooldown: the time between volleys must be above 0");
  EXPECT_EQ(tables.rarityPrimaryColors.size(), 1u) << "a refused load assigns nothing";
}

// Each kind of bad value, in the file where it is written, is refused with the field named.
TEST(ConfigTablesTest, BadValuesAreRefusedNamingFileAndField) {
  // One spoiled value and the refusal it must cause. Leaving out reportedIn keeps it null, which
  // means that the refusal names the spoiled file itself.
  struct Case {
    const char* file;
    std::function<void(Json&)> change;
    std::string expected;             // what follows "is refused: "
    const char* reportedIn = nullptr;  // the file named, when a check across tables names another
  };
  // The expected texts lean on the shipped data and must follow it. Appending a copy of the first
  // upgrade is reported at data[15], which holds only while that table has 15 entries, and the
  // sixth unlock stage is one too many only while there are five colours. Some cases are refused
  // by the file's own reader, others pass it and fail in a check across tables, such as the
  // unknown environment "Moon".
  const Case cases[] = {
      {ConfigFiles::STAGES, [](Json& a_j) { a_j["data"][0]["bossCycle"] = -1; },
       "data[0].bossCycle: a boss cycle must be 0 or more, found -1"},
      {ConfigFiles::STAGES, [](Json& a_j) { a_j["data"][0]["environments"] = Json::array(); },
       "data[0].environments: a chain needs at least one environment"},
      {ConfigFiles::STAGES, [](Json& a_j) { a_j["data"][0]["hpFunction"]["b"] = 0; },
       "data[0].hpFunction: the power base b must be above 0, found 0"},
      {ConfigFiles::STAGES, [](Json& a_j) { a_j["data"][0]["enemyKilLReward"][0]["function"]["b"] = 0; },
       "data[0].enemyKilLReward[0].function: the reward divides the stage by b, which must be above 0, found 0"},
      {ConfigFiles::STAGES, [](Json& a_j) { a_j["data"][0]["enemiesAmountFunction"] = {{"c", 0.5}}; },
       "data[0].enemiesAmountFunction: every stage needs an enemy: c must round to 1 or more, a and b must not be negative"},
      {ConfigFiles::STAGES, [](Json& a_j) { a_j["data"][0]["stageCompleteReward"].erase(0); },
       "data[0].stageCompleteReward: needs the item STAGE / COMMON of at least 1, or the chain never advances"},
      {ConfigFiles::STAGES, [](Json& a_j) { a_j["data"][1].erase("enterCost"); },
       "data[1].enterCost: a raid is entered with a key and needs an enter cost"},
      {ConfigFiles::STAGES, [](Json& a_j) { a_j["data"][0]["environments"][0] = "Moon"; },
       "data[0].environments[0]: the environment \"Moon\" has no visual set in stageVisuals.json"},
      {ConfigFiles::STAGES,
       [](Json& a_j) {
         // Renames the key by copying the value and erasing the old name. The spelling
         // enemyKilLReward is the one the reader requires, and the missing field is reported
         // rather than the unknown new one.
         a_j["data"][0]["enemyKillReward"] = a_j["data"][0]["enemyKilLReward"];
         a_j["data"][0].erase("enemyKilLReward");
       },
       "data[0]: the field \"enemyKilLReward\" is missing"},
      {ConfigFiles::EQUIPMENT, [](Json& a_j) { a_j["equipmentCostFunctions"][1]["a"] = -6; },
       "equipmentCostFunctions[1]: a negative cost curve (a = -6) would pay the player"},
      {ConfigFiles::EQUIPMENT, [](Json& a_j) { a_j["equipmentCostFunctions"][1]["b"] = -1.5; },
       "equipmentCostFunctions[1]: the power base b must be above 0, found -1.5"},
      {ConfigFiles::EQUIPMENT, [](Json& a_j) { a_j["inventoryCellsAmountByEquipmentType"][1] = 0; },
       "inventoryCellsAmountByEquipmentType[1]: guns need at least one board cell"},
      {ConfigFiles::EQUIPMENT_SPRITES,
       [](Json& a_j) { a_j["data"][3]["levelsSprites"] = Json::array({"a", "b", "c"}); },
       "data: FORGE_3 has 3 sprite names, fewer than the 5 rarities need (6)"},
      {ConfigFiles::FORGE, [](Json& a_j) { a_j["rarityUnlockStages"].push_back(80); },
       "rarityUnlockStages: 6 rarities but only 5 rarity colours in rarityColors.json"},
      {ConfigFiles::FORGE, [](Json& a_j) { a_j["rarityUnlockStages"][2] = 1; },
       "rarityUnlockStages[2]: unlock levels must not fall (1 after 5)"},
      {ConfigFiles::GENERAL, [](Json& a_j) { a_j["boostsUnlockAtStage"] = "five"; },
       "boostsUnlockAtStage: expected an integer, found a string"},
      {ConfigFiles::GENERAL, [](Json& a_j) { a_j["dailyRewards"] = Json::array(); },
       "(top): the field \"dailyRewards\" is not known here"},
      {ConfigFiles::GENERAL,
       [](Json& a_j) {
         // A reference, so the erase below changes the document itself. The entry is found by type
         // and id, which keeps the case independent of its position in the list.
         Json& items = a_j["initialItems"];
         for (std::size_t i = 0; i < items.size(); ++i) {
           if (items[i]["type"] == "PLAYER" && items[i]["id"] == "LEVEL") items.erase(i);
         }
       },
       "initialItems: the player level PLAYER / LEVEL is missing"},
      {ConfigFiles::GENERAL, [](Json& a_j) { a_j["playerXPLevelsFunction"] = {{"a", -2}, {"c", 10}}; },
       "playerXPLevelsFunction: the first level needs a bound of 1 or more and the bounds must not fall (a, b not negative)"},
      {ConfigFiles::SHOP,
       [](Json& a_j) {
         // The shortened shop list passes its own reader. The refusal comes from CheckPaidOffers,
         // which names the general table, so this case has to set reportedIn.
         for (std::size_t i = 0; i < a_j["data"].size(); ++i) {
           if (a_j["data"][i]["id"] == "velmora.bundle_vip") a_j["data"].erase(i);
         }
       },
       "m_inAppPurchasesRewards: the product \"velmora.bundle_vip\" grants nothing: it has no reward list here and no entry in shop.json",
       ConfigFiles::GENERAL},
      {ConfigFiles::UNITS, [](Json& a_j) { a_j["data"][0]["rarity"] = 3000000000u; },
       "data[0].rarity: 3000000000 is beyond the 32-bit range"},
      {ConfigFiles::UPGRADES, [](Json& a_j) { a_j["data"].push_back(a_j["data"][0]); },
       "data[15].id: \"UPGRADE_DAMAGE\" is listed twice"},
      {ConfigFiles::UPGRADES, [](Json& a_j) { a_j["data"][9]["payload"] = "PET_SKILL:0"; },
       "data[9].payload: the pet's skill list \"type:id:unlock level:cooldown|...\" does not parse"},
      {ConfigFiles::SUPER_MERGE, [](Json& a_j) { a_j["data"][1]["y"] = 150; },
       "data[1].y: a chance is 0 to 100 percent, found 150"},
      {ConfigFiles::GUNS, [](Json& a_j) { a_j["data"].erase(9); },
       "data: the type 10 (MACHINE) is missing; every level needs a gun"},
      {ConfigFiles::MISSIONS, [](Json& a_j) { a_j["data"][0]["id"] = "M_JUMP"; },
       "data[0].id: \"M_JUMP\" is not a mission that the game counts"},
      {ConfigFiles::EFFECTS, [](Json& a_j) { a_j["allEffects"][0]["payload"][0] = "1|HEAL|10"; },
       "allEffects[0].payload[0]: \"1|HEAL|10\" is not a modifier \"attribute|type|value[|flags]\""},
      {ConfigFiles::RARITY_COLORS, [](Json& a_j) { a_j["rarityPrimaryColors"][0] = "grey"; },
       "rarityPrimaryColors[0]: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\""},
  };
  for (const Case& test : cases) {
    // Adds the expected text to any failure in this pass, which tells the cases of the loop apart.
    SCOPED_TRACE(test.expected);
    // A fresh copy for each case keeps the changes from adding up; otherwise the first bad file
    // would be reported again in later cases.
    ConfigTablesCopy copy;
    copy.Edit(test.file, test.change);
    OrvaneConfigTables tables;
    std::string error;
    // EXPECT rather than ASSERT, so one failing case does not hide the results of those after it.
    EXPECT_FALSE(LoadConfigTables(copy.Folder(), tables, error));
    const char* named = test.reportedIn ? test.reportedIn : test.file;
    // Compares the whole message. The path is built by the same join of folder and file name as in
    // the loader, so both sides agree on separators.
    EXPECT_EQ(error, "Configuration table \"" + copy.File(named).string() + "\" is refused: " + test.expected);
  }
}

TEST(ConfigTablesTest, MissingOrUnreadableFilesAreRefused) {
  {
    ConfigTablesCopy copy;
    // The folder itself stays in place; only the one table is gone, so the refusal must name that
    // file and not the folder.
    fs::remove(copy.File(ConfigFiles::GUNS));
    OrvaneConfigTables tables;
    std::string error;
    EXPECT_FALSE(LoadConfigTables(copy.Folder(), tables, error));
    EXPECT_EQ(error, "Configuration table \"" + copy.File(ConfigFiles::GUNS).string() + "\" is refused: the file is missing");
  }
  {
    ConfigTablesCopy copy;
    const std::string text = ReadText(copy.File(ConfigFiles::STAGES));
    // Half of the text leaves the top object unclosed, so the parser refuses it before the stages
    // reader sees anything.
    WriteText(copy.File(ConfigFiles::STAGES), text.substr(0, text.size() / 2));
    OrvaneConfigTables tables;
    std::string error;
    EXPECT_FALSE(LoadConfigTables(copy.Folder(), tables, error));
    // Searches for a part of the message instead of comparing it whole, because the parser's own
    // description of the error follows the colon.
    EXPECT_NE(error.find("stages.json\" is refused: not valid JSON: "), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace game
