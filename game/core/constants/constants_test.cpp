/*
 * Pins the text of constants that are stored, configured or looked up by spelling, so that an edit
 * to the header shows up as a failed test. Where a value follows from the constant's name, NAMED
 * pairs the two and a loop checks the rule; where it doesn't, the expected text is written out.
 * The ALL arrays are compared element by element, which fixes their order as well as their
 * content. The lists are kept by hand, so a constant added to the header is not checked until it
 * is added here too.
 */
#include "game/core/constants/constants.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace game::Constants {
namespace {

// Both views point at storage that lives for the whole program: name at the literal the macro
// makes, value at the constant's own array. That is why they can be kept in vectors without
// copying the text.
struct Named {
  std::string_view name;
  std::string_view value;
};

// An entry of the constant's spelled name and its value; a name missing from the header
// does not compile.
#define NAMED(ns, name) Named { #name, ns::name }

// Item types and ids, and the stored-value keys, are stored and compared as text: each must
// be its own name.
TEST(ConstantsTest, ItemTypesIdsAndSaveKeysEqualTheirNames) {
  namespace T = Item::Type;
  namespace I = Item::Id;
  namespace K = SaveKey;
  // IN_APP_END_TIME_PREFIX is left out, as its value ends with an underscore that its name lacks;
  // it has its own check after the loop.
  const std::vector<Named> names = {
      NAMED(T, BIGNUM), NAMED(T, CURRENCY), NAMED(T, STAGE), NAMED(T, STAGE_MAX), NAMED(T, PLAYER),
      NAMED(T, ATTRIBUTE), NAMED(T, PLAYER_ATTRIBUTE), NAMED(T, CELL_UPGRADE_MERGE_OBJECT), NAMED(T, EQUIPMENT),
      NAMED(T, EQUIPMENT_COUNTER), NAMED(T, UPGRADE), NAMED(T, BOOST), NAMED(T, ARTIFACT), NAMED(T, INAPP),
      NAMED(T, FORGE), NAMED(T, PARTNER), NAMED(T, PARTNER_MF), NAMED(T, PARTNER_UP_MF), NAMED(T, AUTO_BUY),
      NAMED(T, AUTO_MERGE), NAMED(T, AUTO_FORGE), NAMED(T, AUTO_PET), NAMED(T, AUTO_BUY_PAUSE),
      NAMED(T, AUTO_MERGE_PAUSE), NAMED(T, AUTO_FORGE_PAUSE), NAMED(T, AUTO_PET_PAUSE),
      NAMED(T, MISSION_COMPLETE), NAMED(T, HINT), NAMED(T, EQUIPMENT_MAX_LEVEL), NAMED(T, WEEKLY_REWARD),
      NAMED(T, AD_WATCH), NAMED(T, QTE), NAMED(T, UNIT), NAMED(T, PET), NAMED(T, PET_SKILL),
      NAMED(T, PET_SKILL_COOLDOWN), NAMED(T, PET_SKILL_DURATION),
      NAMED(I, SOFT), NAMED(I, PARTS), NAMED(I, PET_UP), NAMED(I, HARD), NAMED(I, UPGRADE), NAMED(I, FOOD),
      NAMED(I, MAP), NAMED(I, SPHERE), NAMED(I, AD_WATCH), NAMED(I, FORGE), NAMED(I, REAL), NAMED(I, FREE),
      NAMED(I, ADS_FREE), NAMED(I, LEVEL), NAMED(I, COMMON), NAMED(I, RAID_SOFT), NAMED(I, RAID_XP),
      NAMED(I, RAID_PARTS), NAMED(I, RAID_UPGRADE), NAMED(I, RAID_PARTNER), NAMED(I, COUNT), NAMED(I, XP),
      NAMED(I, ANY), NAMED(I, MERGE_OBJECT), NAMED(I, DAMAGE), NAMED(I, SPEED), NAMED(I, SPECIAL_SPEED),
      NAMED(I, SPECIAL_ATTACK_SPEED), NAMED(I, ATTACK_SPEED), NAMED(I, EQUIPMENT), NAMED(I, EQUIPMENT_LEVEL),
      NAMED(I, MERGE_OBJECT_LEVEL), NAMED(I, VIP), NAMED(I, RAID), NAMED(I, AFK), NAMED(I, KEY_XP),
      NAMED(I, KEY_SOFT), NAMED(I, KEY_HARD), NAMED(I, KEY_PARTS), NAMED(I, KEY_UPGRADE), NAMED(I, KEY_PARTNER),
      NAMED(I, PARTNER_1), NAMED(I, PARTNER_2), NAMED(I, PARTNER_3), NAMED(I, QTE_WASP), NAMED(I, MAIN),
      NAMED(I, DURATION),
      NAMED(K, HAPTIC), NAMED(K, CELLS), NAMED(K, MAIN_ITEM_STORE), NAMED(K, MAIN_BIGNUM_STORE),
      NAMED(K, RESET_UPGRADES_TIMER), NAMED(K, DAILY_RAID_REWARD_LAST_TIME), NAMED(K, AD_CAPS_RESET_LAST_TIME),
      NAMED(K, WEEKLY_REWARD_RESET_TIME), NAMED(K, MISSIONS), NAMED(K, BOOSTS),
      NAMED(K, IDLE_DROP_LAST_REWARD_TIME), NAMED(K, PURCHASE_FLAG),
      NAMED(K, CURRENT_PARTNER_PURCHASE_PROGRESS), NAMED(K, SQUAD_DATA), NAMED(K, LEADERBOARD_UPLOADED_ONCE),
      NAMED(K, CURRENT_FORGE_OFFER),
  };
  // string_view compares the characters, so this tests the spelling and not the address. EXPECT
  // lets the loop go on, and one run reports every entry that differs.
  for (const Named& entry : names) EXPECT_EQ(entry.value, entry.name);
  EXPECT_EQ(std::string_view(SaveKey::IN_APP_END_TIME_PREFIX), "IN_APP_END_TIME_PREFIX_");
}

TEST(ConstantsTest, TextIdsArePrefixedNamesExceptTheListedOnes) {
  namespace N = SID::Notification;
  // Holds the ids whose value is "SID_" plus the name. The three bare prefixes, SID_MAX and the
  // two PARTNER_UP button ids break that rule and sit in the fixed table further down.
  // RAID_DESC_PREFIX stays here, because its value does follow the rule.
  const std::vector<Named> names = {
      NAMED(SID, LOADING), NAMED(SID, CELL), NAMED(SID, UPGRADE_CHANCE), NAMED(SID, NOT_ENOUGH_RESOURCES),
      NAMED(SID, UPGRADE_FAILED), NAMED(SID, UNKNOWN_ERROR), NAMED(SID, SLOT), NAMED(SID, LEVEL),
      NAMED(SID, RAID_DESC_PREFIX), NAMED(SID, RAID_DESC_POSTFIX), NAMED(SID, MISSIONS_COMPLETE_MISSIONS_TASK),
      NAMED(SID, MISSIONS_NEW_WILL_BE_AVAILABLE), NAMED(SID, WILL_BE_AVAILABLE_TOMORROW), NAMED(SID, GO),
      NAMED(SID, STAGE), NAMED(SID, PLAY_MORE_STAGES_TO_UNLOCK), NAMED(SID, STAGE_RESET_HINT),
      NAMED(SID, NO_ADS_AVAILABLE), NAMED(SID, COMPLETE_TUTORIAL_FIRST), NAMED(SID, IDLE_DROP_TITLE),
      NAMED(SID, IDLE_DROP_MAX_TIME), NAMED(SID, IDLE_STAGE_PROGRESS_TITLE), NAMED(SID, FREE),
      NAMED(SID, WATCH), NAMED(SID, CLAIM_ALL_PREVIOUS_REWARDS), NAMED(SID, REWARD_ALREADY_CLAIMED),
      NAMED(SID, REMAINED_DAYS), NAMED(SID, GET_ALL_AD_REWARDS_FOR_FREE), NAMED(SID, FORGE_LEVEL),
      NAMED(SID, BUY), NAMED(SID, ON), NAMED(SID, OFF), NAMED(SID, REMAINED), NAMED(SID, PACKS),
      NAMED(SID, PARTNER_LV), NAMED(SID, PARTNER_COMPLETE_PREVIOUS_ONE), NAMED(SID, PARTNER_UP_CHANCE),
      NAMED(SID, NO_FREE_SLOTS), NAMED(SID, PERMANENTLY), NAMED(SID, FOREVER), NAMED(SID, INFINITE),
      NAMED(SID, DOUBLE_BUY_EVENT), NAMED(SID, DOUBLE_MERGE_EVENT), NAMED(SID, IN_SQUAD), NAMED(SID, SET),
      NAMED(SID, UPGRADE), NAMED(SID, PET_SKILL_LOCKED), NAMED(SID, PET_SKILL_ON_COOLDOWN),
      NAMED(SID, STAGE_COMMON), NAMED(SID, SETTINGS), NAMED(SID, SETTINGS_SOUND), NAMED(SID, SETTINGS_MUSIC),
      NAMED(SID, SETTINGS_VIBRATION), NAMED(SID, PRIVACY_POLICY),
  };
  for (const Named& entry : names) EXPECT_EQ(entry.value, "SID_" + std::string(entry.name));

  namespace M = SID::Menu;
  // The nested group adds its own part to the prefix, so PET here is "SID_MENU_PET".
  const std::vector<Named> menu = {NAMED(M, MERGE_OBJECTS), NAMED(M, EQUIPMENT), NAMED(M, PET),
                                   NAMED(M, SKILLS),        NAMED(M, PARTNERS),  NAMED(M, SHOP)};
  for (const Named& entry : menu) EXPECT_EQ(entry.value, "SID_MENU_" + std::string(entry.name));

  // The group's name is part of the value but not of the constant: DAY_1_TITLE has to read
  // "SID_NOTIFICATION_DAY_1_TITLE".
  const std::vector<Named> notifications = {
      NAMED(N, DAY_1_TITLE), NAMED(N, DAY_2_TITLE), NAMED(N, DAY_3_TITLE), NAMED(N, DAY_7_TITLE),
      NAMED(N, HOURS_8_TITLE), NAMED(N, DAY_1_DESC), NAMED(N, DAY_2_DESC), NAMED(N, DAY_3_DESC),
      NAMED(N, DAY_7_DESC), NAMED(N, HOURS_8_DESC),
  };
  for (const Named& entry : notifications) EXPECT_EQ(entry.value, "SID_NOTIFICATION_" + std::string(entry.name));

  struct Fixed {
    std::string_view value;
    std::string_view expected;
  };
  // Values that can't be worked out from the name. PARTNER_UP_2 ends in "_1", not "_2", and
  // SID_MAX has no "SID_" in its value.
  const Fixed fixed[] = {
      {SID::PREFIX, "SID_"},
      {SID::RARITY_PREFIX, "SID_RARITY_"},
      {SID::PARTNER_PREFIX, "SID_PARTNER_"},
      {SID::SID_MAX, "MAX"},
      {SID::PARTNER_UP, "SID_PARTNER_UP_BUTTON"},
      {SID::PARTNER_UP_2, "SID_PARTNER_UP_BUTTON_1"},
  };
  for (const Fixed& entry : fixed) EXPECT_EQ(entry.value, entry.expected);
}

// Product ids are the store's; a changed letter loses the purchase.
TEST(ConstantsTest, ProductIdsAreTheStores) {
  // Written out in full instead of built from APP_BUNDLE, so a change to that prefix can't alter
  // the expected ids along with it.
  const std::string_view expected[] = {
      "velmora.partner",     "velmora.bundle_ads",    "velmora.bundle_vip",           "velmora.bundle_afk",
      "velmora.bundle_raid", "velmora.special_speed", "velmora.special_attack_speed", "velmora.auto_buy",
      "velmora.auto_merge",  "velmora.auto_forge",
  };
  // The single constants in the same order as the expected ids. Entry i of both arrays must match,
  // so a new id goes at the same place in each.
  const std::string_view constants[] = {
      InApps::PARTNER,       InApps::ADS_FREE_BUNDLE,      InApps::VIP_BUNDLE, InApps::AFK_BUNDLE,
      InApps::RAID_BUNDLE,   InApps::SPECIAL_SPEED,        InApps::SPECIAL_ATTACK_SPEED,
      InApps::AUTO_BUY,      InApps::AUTO_MERGE,           InApps::AUTO_FORGE,
  };
  // Checked before the loop, which indexes ALL up to the size of expected. ALL is compared apart
  // from the constants, so two swapped entries in it fail even when each constant is right.
  ASSERT_EQ(InApps::ALL.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(constants[i], expected[i]);
    EXPECT_EQ(InApps::ALL[i], expected[i]);
  }
  EXPECT_EQ(std::string_view(APP_BUNDLE), "velmora");
}

TEST(ConstantsTest, BackgroundListHoldsTheFifteenNamesInOrder) {
  const std::string_view expected[] = {"Forest",  "Beach",  "Cave",    "Desert", "DesertRuins",
                                       "ElfCity", "IceField", "Lava",  "MysteriousForest", "Plains",
                                       "RedRock", "Ruins",  "Swamp",   "VineForest", "WinterForest"};
  // Each constant is named by its value in capitals.
  const std::vector<Named> names = {
      NAMED(StageBackgrounds, FOREST),  NAMED(StageBackgrounds, BEACH),       NAMED(StageBackgrounds, CAVE),
      NAMED(StageBackgrounds, DESERT),  NAMED(StageBackgrounds, DESERTRUINS), NAMED(StageBackgrounds, ELFCITY),
      NAMED(StageBackgrounds, ICEFIELD), NAMED(StageBackgrounds, LAVA),       NAMED(StageBackgrounds, MYSTERIOUSFOREST),
      NAMED(StageBackgrounds, PLAINS),  NAMED(StageBackgrounds, REDROCK),     NAMED(StageBackgrounds, RUINS),
      NAMED(StageBackgrounds, SWAMP),   NAMED(StageBackgrounds, VINEFOREST),  NAMED(StageBackgrounds, WINTERFOREST),
  };
  // Both sizes are asserted first, as the loop uses one index for all three lists. A sixteenth
  // background has to be added to ALL, expected and names together.
  ASSERT_EQ(StageBackgrounds::ALL.size(), std::size(expected));
  ASSERT_EQ(names.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(StageBackgrounds::ALL[i], expected[i]);
    EXPECT_EQ(names[i].value, expected[i]);
    // A copy, since expected holds views of constant text. "DesertRuins" becomes "DESERTRUINS",
    // with no underscore between the words, and must equal the constant's name.
    std::string capitals(expected[i]);
    // toupper needs a value that fits unsigned char or is EOF, so a plain char, which may be
    // negative, is cast first.
    for (char& c : capitals) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(names[i].name, capitals);
  }
}

TEST(ConstantsTest, MissionIdsAreTheirNamesWithThePrefix) {
  // Listed in the order of Missions::Id::ALL, because the loop matches the two by position.
  const std::vector<Named> ids = {
      NAMED(Missions::Id, KILL_ENEMY), NAMED(Missions::Id, KILL_BOSS), NAMED(Missions::Id, BUY_EQUIPMENT),
      NAMED(Missions::Id, COMPLETE_STAGES), NAMED(Missions::Id, LEVEL_UP), NAMED(Missions::Id, COMPLETE_RAIDS),
      NAMED(Missions::Id, WATCH_AD), NAMED(Missions::Id, MERGE_EQUIPMENT),
  };
  ASSERT_EQ(Missions::Id::ALL.size(), ids.size());
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // KILL_ENEMY must read "M_KILL_ENEMY". The next check compares ALL with the same value, so the
    // order is tested too.
    EXPECT_EQ(ids[i].value, "M_" + std::string(ids[i].name));
    EXPECT_EQ(Missions::Id::ALL[i], ids[i].value);
  }
}

// Spellings that stored records and configuration data carry; "DAMGE" is one of them.
TEST(ConstantsTest, StoredAndConfiguredSpellingsStay) {
  // Each row is a constant and its literal text. BigNum::DAMAGE is "DAMGE" while Item::Id::DAMAGE
  // is "DAMAGE", so the two are not interchangeable as keys.
  const std::string_view pairs[][2] = {
      {BigNum::HP, "HP"},
      {BigNum::DAMAGE, "DAMGE"},
      {Guns::PayloadKeys::BONE_NAME, "ParentBone"},
      {Guns::PayloadKeys::ANIMATION_PREFIX, "AnimationNamePrefix"},
      {Prefix::RAID, "RAID_"},
      {Prefix::UPGRADE, "UPGRADE_"},
      {Projectiles::Id::BULLET, "P_BULLET"},
  };
  for (const auto& pair : pairs) EXPECT_EQ(pair[0], pair[1]);
}

TEST(ConstantsTest, EnumerationNamesAndNumbers) {
  // Holds std::string, not views: NameOf returns by value, and a view of that temporary would
  // dangle once the row was built.
  struct Case {
    std::string name;
    std::string expected;
  };
  // Every enumerator of both types has a row, and so does one number outside each: 42 for an
  // attribute, -1 for a gun. Those two take the path after the switch and come back as decimal
  // text, sign included.
  const Case cases[] = {
      {NameOf(EAttributes::NON_VALID), "NON_VALID"},
      {NameOf(EAttributes::HEALTH), "HEALTH"},
      {NameOf(EAttributes::DAMAGE), "DAMAGE"},
      {NameOf(EAttributes::SPEED), "SPEED"},
      {NameOf(EAttributes::ATTACK_SPEED), "ATTACK_SPEED"},
      {NameOf(EAttributes::ATTACK_RANGE), "ATTACK_RANGE"},
      {NameOf(static_cast<EAttributes>(42)), "42"},
      {Guns::NameOf(Guns::EId::NONE), "NONE"},
      {Guns::NameOf(Guns::EId::GUN), "GUN"},
      {Guns::NameOf(Guns::EId::SAWN_OFF), "SAWN_OFF"},
      {Guns::NameOf(Guns::EId::UZI), "UZI"},
      {Guns::NameOf(Guns::EId::GRENADE_LAUNCHER), "GRENADE_LAUNCHER"},
      {Guns::NameOf(Guns::EId::SHOTGUN), "SHOTGUN"},
      {Guns::NameOf(Guns::EId::RIFFLE), "RIFFLE"},
      {Guns::NameOf(Guns::EId::DOUBLE_BARRELED), "DOUBLE_BARRELED"},
      {Guns::NameOf(Guns::EId::BAZOOKA), "BAZOOKA"},
      {Guns::NameOf(Guns::EId::SNIPER), "SNIPER"},
      {Guns::NameOf(Guns::EId::MACHINE), "MACHINE"},
      {Guns::NameOf(Guns::EId::AMOUNT), "AMOUNT"},
      {Guns::NameOf(static_cast<Guns::EId>(-1)), "-1"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.name, c.expected);
}

}  // namespace
}  // namespace game::Constants
