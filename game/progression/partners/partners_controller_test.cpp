/*
 * Checks the partner rules and the controller's operations against a live main game mode and a
 * small table of eight partners that the fixture fills in. Tests set stored levels and currency
 * directly, run an operation and read the stores back; upgrades get a scripted random source, so
 * that the rolls are known. The last fixture starts no game and checks that the same operations
 * then refuse or come back empty.
 */
#include "game/progression/partners/partners_controller.h"

#include <gmock/gmock.h>

#include "framework/locale/locale.h"
#include "framework/testing/scripted_random.h"
#include "game/core/constants/constants.h"
#include "game/core/launch/game_instance.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/testing/main_ui_fixture.h"
#include "game/progression/partners/partner_statics.h"
#include "platform/engine/testing/runtime_fixture.h"

namespace game {
namespace {

using Ferrule::Item;
using Ferrule::testing::ScriptedRandom;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace Type = Constants::Item::Type;

constexpr std::int32_t kDamage = static_cast<std::int32_t>(Constants::EAttributes::DAMAGE);
constexpr std::int32_t kHealth = static_cast<std::int32_t>(Constants::EAttributes::HEALTH);

// Upgrade and star rewards have different kinds and amounts, so that a test can tell from the
// totals which of them was paid.
PartnerData Partner(std::string a_id, std::int32_t a_rarity) {
  PartnerData partner;
  partner.id = std::move(a_id);
  partner.rarity = a_rarity;
  partner.cost = Item(Type::BIGNUM, "HARD", 500);
  partner.upgradeCost = Item(Type::BIGNUM, "PARTNER_1", 5);
  partner.upgradeReward = {Item(Type::PARTNER_MF, "INCOME_MF_SOFT", 1)};
  partner.starReward = {Item(Type::PARTNER_MF, "INCOME_MF_XP", 2)};
  return partner;
}

// A modifier curve c + b·level of one attribute.
ItemAttributesLevelsData Modifiers(std::string a_partnerId, std::int32_t a_attribute, Ferrule::EModifierType a_type, float a_b) {
  ItemAttributesLevelsData data;
  data.id = std::string(Type::PARTNER) + "_" + a_partnerId;
  ItemAttributesLevelsData::AttributeLevelsData curve;
  curve.attribId = a_attribute;
  curve.modifierType = static_cast<std::int32_t>(a_type);
  curve.attributeValueFunction.b = a_b;
  // With c = 1 and b = 0.01, level 10 gives 1 + 0.1 = 1.1 and level 20 gives 1.2.
  curve.attributeValueFunction.c = 1.0f;
  data.modifierLevels = {{curve}};
  return data;
}

// A live main game mode and interface root, over a small partner table: common partners
// "1", "15", "19" and "2", one partner of each other rarity.
class PartnersTest : public testing::MainUiTest {
 protected:
  PartnersTest() {
    StartPlaying();
    BuildMainUI();
    OrvaneConfigs& configs = Configs();
    // Partner "2" stands after "15" and "19", so configured order differs from numeric order and
    // the tests can tell them apart.
    configs.partners.data = {{Partner("1", 0), Partner("15", 0), Partner("19", 0), Partner("2", 0), Partner("30", 1),
                              Partner("31", 2), Partner("32", 3), Partner("33", 4)}};
    configs.partners.Build();
    configs.itemsAttributes.data = {{Modifiers("1", kDamage, Ferrule::EModifierType::MULTIPLY, 0.01f),
                                     Modifiers("15", kDamage, Ferrule::EModifierType::MULTIPLY, 0.01f),
                                     Modifiers("30", kHealth, Ferrule::EModifierType::SET, 0.5f)}};
    configs.itemsAttributes.Build();
    SetLevel("1", 0);  // a new player's initial partner
  }

  const PartnerData* Data(std::string_view a_id) const { return PartnerStatics::GetData(a_id); }
  // Stores a level by adding the difference, which is negative when the level goes down, since Add
  // changes an amount instead of replacing it.
  static void SetLevel(std::string_view a_id, std::int32_t a_level) {
    const std::int32_t now = MainGameMode::GetItemAmount(Type::PARTNER, a_id);
    MainGameMode::Add(Item(Type::PARTNER, std::string(a_id), a_level - now), true);
  }
  static std::int32_t Level(std::string_view a_id) { return MainGameMode::GetItemAmount(Type::PARTNER, a_id); }
  static std::int32_t Bonus(std::string_view a_id) { return MainGameMode::GetItemAmount(Type::PARTNER_UP_MF, a_id); }
  // Currency is added as a BigNum and read back by Held, while levels and bonuses are item
  // amounts.
  static void Give(std::string_view a_bigNumId, long a_amount) {
    MainGameMode::Add(Ferrule::BigNum(std::string(a_bigNumId), mpz_class(a_amount)), true);
  }
  static mpz_class Held(std::string_view a_bigNumId) { return MainGameMode::GetBigNumAmount(a_bigNumId); }
  std::vector<std::string> Toasts() {
    Frame();
    return ToastTexts();
  }
  std::string Text(std::string_view a_sid) const { return Ferrule::Locale::GetText(a_sid); }
};

// Levels on both sides of a star show that the higher price belongs to the step that reaches it:
// 24 costs 5 * 4 = 20, while 23 and 25 cost 5.
TEST_F(PartnersTest, ThePriceIsTheCostBeforeOwningThenTheUpgradeCostFourTimesForEachStar) {
  struct Case {
    std::int32_t level;
    Item price;
  };
  const Case cases[] = {
      {0, Item(Type::BIGNUM, "HARD", 500)},      {1, Item(Type::BIGNUM, "PARTNER_1", 5)},
      {23, Item(Type::BIGNUM, "PARTNER_1", 5)},  {24, Item(Type::BIGNUM, "PARTNER_1", 20)},
      {25, Item(Type::BIGNUM, "PARTNER_1", 5)},  {49, Item(Type::BIGNUM, "PARTNER_1", 20)},
      {74, Item(Type::BIGNUM, "PARTNER_1", 20)}, {99, Item(Type::BIGNUM, "PARTNER_1", 20)},
  };
  for (const Case& c : cases) {
    SetLevel("1", c.level);
    EXPECT_EQ(PartnerStatics::GetCost(Data("1")), c.price) << "level " << c.level;
  }
  EXPECT_EQ(PartnerStatics::GetCost(nullptr), Item(Type::BIGNUM, "PARTNER_3", 999));

  // A star price beyond the 32-bit range stays at its largest amount.
  Configs().partners.data->front().upgradeCost.amount = 1'000'000'000;
  // At level 24 the price would be 4,000,000,000, above the 32-bit maximum of 2,147,483,647.
  SetLevel("1", 24);
  EXPECT_EQ(PartnerStatics::GetCost(Data("1")).amount, std::numeric_limits<std::int32_t>::max());
}

// Several rows sit on the edges of the ten-level steps: 9 and 10, 79 and 80 for partner "15". With
// a bonus, its level 40 gives 50 - 20 + 5 = 35, and partner "19" at 50 gives 100 - 25 + 10 = 85;
// rarities above 0 stay at 95 whatever the level or bonus.
TEST_F(PartnersTest, TheUpgradeChanceFollowsRarityIdLevelAndFailureBonus) {
  struct Case {
    const char* id;
    std::int32_t level;
    std::int32_t bonus;
    std::int32_t chance;
  };
  const Case cases[] = {
      {"15", 1, 0, 50},  {"15", 9, 0, 50},  {"15", 10, 0, 45}, {"15", 70, 0, 15}, {"15", 79, 0, 15},
      {"15", 80, 0, 10}, {"15", 99, 0, 10}, {"15", 40, 5, 35}, {"19", 1, 0, 100}, {"19", 9, 0, 100},
      {"19", 90, 0, 55}, {"19", 99, 0, 55}, {"19", 50, 10, 85}, {"1", 1, 0, 10},  {"1", 60, 0, 10},
      {"1", 5, 15, 25},  {"1", 0, 15, 15},  {"2", 0, 0, 0},    {"30", 1, 0, 95},  {"31", 50, 10, 95},
      {"32", 0, 0, 95},  {"33", 99, 20, 95},
  };
  for (const Case& c : cases) {
    SetLevel(c.id, c.level);
    // Adds only the difference from the stored bonus, since rows with the same id share one store
    // and would otherwise pile up.
    MainGameMode::Add(Item(Type::PARTNER_UP_MF, c.id, c.bonus - Bonus(c.id)), true);
    EXPECT_EQ(PartnerStatics::GetUpgradeChance(Data(c.id)), c.chance) << "partner " << c.id << " at " << c.level << " +" << c.bonus;
  }
  EXPECT_EQ(PartnerStatics::GetUpgradeChance(nullptr), 0);
}

TEST_F(PartnersTest, FailuresKeepThePriceAndRaiseTheBonusUntilASuccessClearsIt) {
  SetLevel("1", 3);
  // Three tries at 5 each use up exactly 15.
  Give("PARTNER_1", 15);
  // Chance 10: a roll of 11 fails, then (chance 15) 16 fails, then (chance 20) 20 succeeds.
  ScriptedRandom random{0.115f, 0.165f, 0.205f};

  EXPECT_FALSE(PartnersController::UpdatePartner(Data("1"), random));
  EXPECT_EQ(Bonus("1"), 5);
  EXPECT_FALSE(PartnersController::UpdatePartner(Data("1"), random));
  EXPECT_EQ(Bonus("1"), 10) << "two failures add 10 points";
  EXPECT_EQ(Held("PARTNER_1"), 5) << "failed tries keep their price";
  EXPECT_EQ(Level("1"), 3);

  EXPECT_TRUE(PartnersController::UpdatePartner(Data("1"), random));
  EXPECT_EQ(Level("1"), 4);
  EXPECT_EQ(MainGameMode::Get(Type::PARTNER_UP_MF, "1"), nullptr) << "the bonus entry is gone";
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::PARTNER_MF, "INCOME_MF_SOFT"), 1);
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::PARTNER_MF, "INCOME_MF_XP"), 0) << "no star at level 4";
  EXPECT_EQ(Held("PARTNER_1"), 0);
  EXPECT_THAT(Toasts(), ElementsAre(Text(Constants::SID::UPGRADE_FAILED), Text(Constants::SID::UPGRADE_FAILED)));
}

// The two refusals differ: a price not held shows a message, the last level does not. Both come
// before the roll, so the source records no draw.
TEST_F(PartnersTest, ARefusedUpgradeTakesNothingAndRollsNothing) {
  ScriptedRandom random;
  SetLevel("1", 3);
  Give("PARTNER_1", 4);
  EXPECT_FALSE(PartnersController::UpdatePartner(Data("1"), random)) << "the price is 5";
  EXPECT_EQ(Held("PARTNER_1"), 4);
  EXPECT_EQ(Bonus("1"), 0);

  SetLevel("19", 100);
  // More than the price of any step, so only the level can be the reason for the refusal.
  Give("PARTNER_1", 100);
  EXPECT_FALSE(PartnersController::UpdatePartner(Data("19"), random)) << "level 100 is the last";
  EXPECT_EQ(Held("PARTNER_1"), 104);
  EXPECT_EQ(Level("19"), 100);
  EXPECT_FALSE(PartnersController::UpdatePartner(nullptr, random));

  EXPECT_THAT(random.Draws(), IsEmpty());
  EXPECT_THAT(Toasts(), ElementsAre(Text(Constants::SID::NOT_ENOUGH_RESOURCES)));
}

TEST_F(PartnersTest, ReachingAStarPaysTheStarRewardAndLevelOneHundredBringsTheNextCommonPartner) {
  ScriptedRandom random;  // every roll 0: always a success
  Give("PARTNER_1", 1000);
  SetLevel("19", 24);
  ASSERT_TRUE(PartnersController::UpdatePartner(Data("19"), random));
  EXPECT_EQ(Held("PARTNER_1"), 980) << "the upgrade to 25 costs four times";
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::PARTNER_MF, "INCOME_MF_SOFT"), 1);
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::PARTNER_MF, "INCOME_MF_XP"), 2);
  ASSERT_TRUE(PartnersController::UpdatePartner(Data("19"), random));
  EXPECT_EQ(Held("PARTNER_1"), 975) << "25 to 26 costs once";

  // Partner "1" must be owned here, or it would be granted first as the earlier entry in the
  // table.
  SetLevel("1", 1);
  SetLevel("19", 99);
  ASSERT_TRUE(PartnersController::UpdatePartner(Data("19"), random));
  EXPECT_EQ(Level("19"), 100);
  EXPECT_EQ(Level("15"), 1) << "the first common partner not owned, in configured order";
  EXPECT_EQ(Level("2"), 0);

  // With "2" owned as well, no common partner is left and the search gives null; "15" and "2" must
  // stay at level 1.
  SetLevel("2", 1);
  SetLevel("1", 99);
  ASSERT_TRUE(PartnersController::UpdatePartner(Data("1"), random));
  EXPECT_EQ(Level("1"), 100);
  for (const char* id : {"15", "19", "2"}) EXPECT_EQ(Level(id), id == std::string("19") ? 100 : 1) << "all owned: nothing more";
}

TEST_F(PartnersTest, OnlyRaritiesThreeAndFourCanBeAcquiredAndOnlyWhenNotOwned) {
  Give("HARD", 499);
  EXPECT_FALSE(PartnersController::BuyPartner(Data("32"))) << "500 HARD needed";
  EXPECT_EQ(Level("32"), 0);
  Give("HARD", 1);
  EXPECT_TRUE(PartnersController::BuyPartner(Data("32")));
  EXPECT_EQ(Level("32"), 1);
  EXPECT_EQ(Held("HARD"), 0);
  // Covers the upgrade price of 5, so the refusal comes from ownership and not from a lack of
  // resources.
  Give("PARTNER_1", 100);
  EXPECT_FALSE(PartnersController::BuyPartner(Data("32"))) << "an owned partner is upgraded, not bought again";
  EXPECT_EQ(Level("32"), 1);
  EXPECT_EQ(Held("PARTNER_1"), 100);

  // Far above the cost of 500, so that only the rarity can cause the refusals.
  Give("HARD", 10'000);
  for (const char* id : {"1", "30", "31"}) {
    EXPECT_FALSE(PartnersController::BuyPartner(Data(id))) << id;
    EXPECT_EQ(Level(id), 0) << id;
  }
  EXPECT_FALSE(PartnersController::BuyPartner(nullptr));
  EXPECT_THAT(Toasts(), IsEmpty()) << "buying shows no message of its own";

  // The offer grants within the call: the level is read right after, without a frame in between.
  EXPECT_TRUE(PartnersController::BuyPartner(Data("33")));
  EXPECT_EQ(GameInstance::CurrentInAppPartnerPurchaseProgress(), "33");
  EXPECT_EQ(Level("33"), 1) << "granted by the partner offer";
  EXPECT_FALSE(PartnersController::BuyPartner(Data("33")));
  EXPECT_EQ(Level("33"), 1);
}

// Three cases of stored against configured level: 0 of 3 adds 3, 4 of 1 adds nothing, 1 of 2 adds
// 1.
TEST_F(PartnersTest, InitialPartnersAreToppedUpToTheirConfiguredLevel) {
  Configs().general.initialItems = {Item(Type::PARTNER, "1", 3), Item(Type::PARTNER, "15", 1), Item(Type::PARTNER, "19", 2),
                                    Item(Type::BIGNUM, "SOFT", 50)};
  SetLevel("15", 4);
  SetLevel("19", 1);
  // Taken before the call, so that the check does not depend on how much the player starts with.
  const mpz_class soft = Held("SOFT");
  engine::SceneObject::Create("Partners")->AddComponent<PartnersController>()->BeginPlay();
  EXPECT_EQ(Level("1"), 3) << "not owned: the whole amount";
  EXPECT_EQ(Level("15"), 4) << "above its initial level: unchanged";
  EXPECT_EQ(Level("19"), 2) << "below it: only what is missing";
  EXPECT_EQ(Held("SOFT"), soft) << "other initial items are not granted again";
}

TEST_F(PartnersTest, CumulativeRewardsCountEveryLevelAndEveryStar) {
  // 30 levels pay 30 * 1, and 30 / 25 = 1 star pays 2; at 24 no star is reached, but its item
  // stays in the list with 0.
  const auto at30 = PartnersController::GetCumulativeRewardForLevel(Data("1"), 30);
  ASSERT_TRUE(at30);
  EXPECT_THAT(*at30, ElementsAre(Item(Type::PARTNER_MF, "INCOME_MF_SOFT", 30), Item(Type::PARTNER_MF, "INCOME_MF_XP", 2)));
  const auto at24 = PartnersController::GetCumulativeRewardForLevel(Data("1"), 24);
  EXPECT_THAT(*at24, ElementsAre(Item(Type::PARTNER_MF, "INCOME_MF_SOFT", 24), Item(Type::PARTNER_MF, "INCOME_MF_XP", 0)));
  EXPECT_FALSE(PartnersController::GetCumulativeRewardForLevel(Data("1"), 0));
  EXPECT_FALSE(PartnersController::GetCumulativeRewardForLevel(nullptr, 5));

  // 100 * 100,000,000 is 10,000,000,000, above the 32-bit maximum.
  Configs().partners.data->front().upgradeReward.front().amount = 100'000'000;
  EXPECT_EQ(PartnersController::GetCumulativeRewardForLevel(Data("1"), 100)->front().amount,
            std::numeric_limits<std::int32_t>::max())
      << "saturates instead of overflowing";
}

TEST_F(PartnersTest, RewardTotalsListEveryKindAndSumTheOwnedPartners) {
  EXPECT_THAT(PartnersController::GetUserPartnersTotalNonAttributeMfs(),
              ElementsAre(Item(Type::PARTNER_MF, "INCOME_MF_SOFT", 0), Item(Type::PARTNER_MF, "INCOME_MF_XP", 0)))
      << "nothing owned: every possible kind at 0";
  SetLevel("1", 30);
  SetLevel("32", 2);
  // SOFT is 30 + 2 = 32. XP is 2 from the one star of partner "1"; partner "32" at level 2 adds 0.
  EXPECT_THAT(PartnersController::GetUserPartnersTotalNonAttributeMfs(),
              ElementsAre(Item(Type::PARTNER_MF, "INCOME_MF_SOFT", 32), Item(Type::PARTNER_MF, "INCOME_MF_XP", 2)));
  EXPECT_THAT(PartnersController::GetAllPossibleNonAttributesMfs(),
              ElementsAre(Item(Type::PARTNER_MF, "INCOME_MF_SOFT", 0), Item(Type::PARTNER_MF, "INCOME_MF_XP", 0)));
}

TEST_F(PartnersTest, AttributeTotalsMultiplyFromOneAndKeepOtherKindsAsConfigured) {
  const auto all = PartnersController::GetAllPossibleAttributesMfs();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], (Ferrule::AttributeModifier{kDamage, Ferrule::EModifierType::MULTIPLY, 1.0f}));
  // The configured value at level 1 is 1 + 0.5 = 1.5; the catalogue replaces it with 1.
  EXPECT_EQ(all[1], (Ferrule::AttributeModifier{kHealth, Ferrule::EModifierType::SET, 1.0f}));

  SetLevel("1", 10);   // DAMAGE x1.1
  SetLevel("15", 20);  // DAMAGE x1.2
  SetLevel("30", 4);   // HEALTH SET 3: the present SET stays at 1
  const auto totals = PartnersController::GetUserPartnerTotalAttributeMfs();
  ASSERT_EQ(totals.size(), 2u);
  EXPECT_FLOAT_EQ(totals[0].value, 1.1f * 1.2f);
  EXPECT_EQ(totals[1].value, 1.0f);

  const auto rows = PartnersController::GetUserPartnersTotalMfsForUI();
  // None of the three partners has reached level 25, so the XP total is 0, yet it keeps its row as
  // the fourth.
  ASSERT_EQ(rows.size(), 4u) << "two attributes, then two reward kinds";
  EXPECT_EQ(rows[0].icon, "<sprite name=ATTRIBUTE_DAMAGE>");
  // 1.1 * 1.2 = 1.32 is shown as the gain over 1.
  EXPECT_EQ(rows[0].value, "+32.0%");
  EXPECT_EQ(rows[2].icon, "<sprite name=PARTNER_MF_INCOME_MF_SOFT>");
  EXPECT_EQ(rows[2].value, "+68%") << "34 points of 2 %";
}

TEST_F(PartnersTest, PartnersByModifierListOnlyOwnedPartnersInConfiguredOrder) {
  // Partner "15" gets its level first, so a list that followed the order of acquiring would put it
  // before "1".
  SetLevel("15", 30);
  SetLevel("1", 2);
  const PartnersController::PartnersByMfs byMfs = PartnersController::GetPartnersByMfs();
  // Both partners change DAMAGE and pay the same two reward kinds, hence three keys; HEALTH is
  // missing because partner "30" is not owned.
  ASSERT_EQ(byMfs.size(), 3u);
  EXPECT_EQ(byMfs[0].first, "ATTRIBUTE_DAMAGE");
  EXPECT_THAT(byMfs[0].second, ElementsAre(Data("1"), Data("15")));
  EXPECT_EQ(byMfs[1].first, "PARTNER_MF_INCOME_MF_SOFT");
  EXPECT_EQ(byMfs[2].first, "PARTNER_MF_INCOME_MF_XP");
  EXPECT_THAT(byMfs[2].second, ElementsAre(Data("1"), Data("15"))) << "a star reward of 0 still names its kind";
}

// Without a configuration root nothing is owned, nothing is paid and nothing is listed.
class PartnersWithoutGameTest : public engine::testing::RuntimeTest {};

TEST_F(PartnersWithoutGameTest, EveryOperationIsSafe) {
  // Rarity 3 makes BuyPartner try the payment instead of refusing for the rarity; the record is
  // built by hand, as there is no table to read it from.
  PartnerData partner = Partner("1", 3);
  ScriptedRandom random;
  EXPECT_FALSE(PartnerStatics::UserHasPartner(&partner));
  EXPECT_EQ(PartnerStatics::GetFirstUnowned(0), nullptr);
  // The payment fails without a game mode, which leads UpdatePartner to show its message; this
  // must work without the interface too.
  EXPECT_FALSE(PartnersController::UpdatePartner(&partner, random));
  EXPECT_FALSE(PartnersController::BuyPartner(&partner));
  EXPECT_THAT(PartnersController::GetUserPartnersTotalMfsForUI(), IsEmpty());
  EXPECT_THAT(PartnersController::GetPartnersByMfs(), IsEmpty());
}

}  // namespace
}  // namespace game
