/*
 * Checks how a level picks a gun type, how a payload string becomes a lookup table, and what an
 * index build does with a repeated type. Each test fills plain gun records, runs the build step
 * itself and then queries, because lookups answer from what that step made.
 */
#include "game/core/configs/config_guns.h"

#include <gtest/gtest.h>

#include "platform/engine/log/log.h"

namespace game {
namespace {

using Constants::Guns::EId;

// The cooldown repeats the numeric id, so an expectation on shotCooldown also tells which type's
// record was found.
GunData Gun(EId a_id, std::string a_payload) {
  GunData gun;
  gun.id = a_id;
  gun.shotCooldown = static_cast<float>(a_id);
  gun.payload = std::move(a_payload);
  return gun;
}

TEST(ConfigGunsTest, ALevelNamesItsGunTypeInBlocksOfTen) {
  struct Case {
    std::int32_t level;
    std::optional<EId> type;
  };
  // Blocks run 1 to 10, 11 to 20 and so on, so 25 is the fifth of its block and INT32_MAX, which
  // ends in 7, is the seventh. Zero and negative levels name no type.
  const Case cases[] = {{1, EId::GUN},     {10, EId::MACHINE}, {11, EId::GUN},  {20, EId::MACHINE}, {25, EId::SHOTGUN},
                        {0, std::nullopt}, {-7, std::nullopt},  {INT32_MAX, EId::DOUBLE_BARRELED}};
  Config_Guns guns;
  guns.data.emplace();
  for (std::int32_t type = 1; type <= 10; ++type) guns.data->push_back(Gun(static_cast<EId>(type), ""));
  guns.Build();
  for (const Case& test : cases) {
    EXPECT_EQ(Config_Guns::TypeOfLevel(test.level), test.type) << "level " << test.level;
    const GunData* gun = guns.Get(test.level);
    EXPECT_EQ(gun ? std::optional<EId>(gun->id) : std::nullopt, test.type) << "level " << test.level;
  }
}

TEST(ConfigGunsTest, PayloadPairsAreKeyColonValueJoinedByBars) {
  // One string holds the odd shapes together: an empty part between two bars, a part without a
  // colon, one with two colons, a repeated key and an empty key.
  GunData gun = Gun(EId::UZI, "ParentBone:gun||AnimationNamePrefix:pistol|broken|a:b:c|ParentBone:hand|:empty");
  EXPECT_EQ(gun.GetPayloadValue("ParentBone"), "") << "no table before the build";
  gun.BuildPayloadTable();
  EXPECT_EQ(gun.GetPayloadValue("ParentBone"), "gun") << "the first pair of a key stays";
  EXPECT_EQ(gun.GetPayloadValue("AnimationNamePrefix"), "pistol");
  EXPECT_EQ(gun.GetPayloadValue("a"), "") << "three parts make no pair";
  EXPECT_EQ(gun.GetPayloadValue("broken"), "");
  EXPECT_EQ(gun.GetPayloadValue(""), "") << "an empty key reads nothing, even though \":empty\" made one";
  GunData none = Gun(EId::GUN, "");
  none.BuildPayloadTable();
  EXPECT_FALSE(none.payloadTable) << "an empty payload builds no table";
}

TEST(ConfigGunsTest, ARepeatedTypeStopsTheBuild) {
  engine::LogCapture log;
  Config_Guns guns;
  // The repeat sits third, with one entry behind it, so the test can tell stopping at the repeat
  // from merely skipping it.
  guns.data = {{Gun(EId::GUN, ""), Gun(EId::UZI, ""), Gun(EId::GUN, ""), Gun(EId::SNIPER, "")}};
  guns.Build();
  EXPECT_EQ(guns.Get(1)->shotCooldown, 1.0f);
  EXPECT_TRUE(guns.Get(3));
  EXPECT_FALSE(guns.Get(9)) << "entries after the repeated one are not added";
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Gun configuration lists the type GUN twice; later entries were not added."});
}

}  // namespace
}  // namespace game
