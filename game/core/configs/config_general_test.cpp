/*
 * Checks the three calculations of the general settings on objects filled by hand, without going
 * through Read. That allows states Read would refuse, such as absent lists, lists with a key alone
 * and two lists for one product. The numbers are chosen at the edges: exact halves, values past 32
 * bits and stages around the unlock stage.
 */
#include "game/core/configs/config_general.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using Ferrule::Item;
using Ferrule::ItemsList;

TEST(ConfigGeneralTest, LevelBoundRoundsTheCurveHalfToEven) {
  Config_General general;
  general.playerXPLevelsFunction = {0.5f, 0.0f, 0.0f};
  struct Case {
    std::int32_t level;
    std::int32_t upper;  // 0.5·(level + 1)²
  };
  // 0.5 → 0, 2 → 2, 4.5 → 4, 8 → 8, 12.5 → 12, 18 → 18.
  for (const Case test : {Case{0, 0}, Case{1, 2}, Case{2, 4}, Case{3, 8}, Case{4, 12}, Case{5, 18}}) {
    const auto [lower, upper] = general.GetLevelBounds(test.level);
    EXPECT_EQ(lower, 0) << "level " << test.level;
    EXPECT_EQ(upper, test.upper) << "level " << test.level;
  }
  // At level 100 the curve gives about 1e34, still finite as a float but far outside the 32-bit
  // range.
  general.playerXPLevelsFunction = {1e30f, 0.0f, 0.0f};
  EXPECT_EQ(general.GetLevelBounds(100).second, INT32_MAX) << "a bound beyond 32 bits stays at the top, never wraps";
}

TEST(ConfigGeneralTest, OfferRewardsComeFromTheFirstListOfTheProduct) {
  Config_General general;
  EXPECT_FALSE(general.GetInAppPurchasesRewards("velmora.bundle_vip")) << "without lists";

  general.m_inAppPurchasesRewards.emplace();
  auto& lists = *general.m_inAppPurchasesRewards;
  lists.push_back(std::nullopt);
  lists.push_back(ItemsList{{Item("velmora.bundle_vip", "PRODUCT", 0)}});  // key only: never matched
  lists.push_back(ItemsList{{Item("velmora.auto_buy", "PRODUCT", 0), Item("INAPP", "AUTO_BUY", 1)}});
  // The second reward item and the extra value 7 show that the copy keeps the order and the fields
  // of each item.
  lists.push_back(ItemsList{{Item("velmora.bundle_vip", "PRODUCT", 0), Item("INAPP", "VIP", 1, 7), Item("BIGNUM", "HARD", 500)}});
  lists.push_back(ItemsList{{Item("velmora.bundle_vip", "PRODUCT", 0), Item("BIGNUM", "HARD", 1)}});

  const std::optional<std::vector<Item>> vip = general.GetInAppPurchasesRewards("velmora.bundle_vip");
  ASSERT_TRUE(vip);
  EXPECT_EQ(*vip, (std::vector<Item>{Item("INAPP", "VIP", 1, 7), Item("BIGNUM", "HARD", 500)}))
      << "the key-only list is skipped and the first full list wins, without its key item";
  EXPECT_EQ(general.GetInAppPurchasesRewards("velmora.auto_buy"), (std::vector<Item>{Item("INAPP", "AUTO_BUY", 1)}));
  // "PRODUCT" is the id of the key items, not their type, so it must not match; a blank id is
  // refused before the lists are searched.
  for (const char* sku : {"", "   ", "velmora.partner", "PRODUCT"}) {
    EXPECT_FALSE(general.GetInAppPurchasesRewards(sku)) << "\"" << sku << "\"";
  }
}

TEST(ConfigGeneralTest, StageResetHalvesTheStageAndPaysSpheres) {
  Config_General general;  // resets unlock at stage 50
  struct Case {
    std::int32_t stage;
    bool done;
    std::int32_t newStage;
    const char* reward;  // (stage − new stage)² × stage, exactly
  };
  // 49 and 50 lie on both sides of the unlock stage: the first is refused, the second succeeds but
  // gains nothing. 101 / 2 is cut to 50, so 51 stages are gained and 51² × 101 = 262701.
  const Case cases[] = {
      {49, false, 49, "0"},
      {50, true, 50, "0"},
      {60, true, 50, "6000"},
      {101, true, 50, "262701"},
      {120, true, 60, "432000"},
      // 1301² × 2601 overflows 32 bits; in big integers it is exact.
      {2601, true, 1300, "4402455201"},
      {INT32_MAX, true, 1073741823, "2475880077417839045191401472"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.stage);
    // The starting values are wrong on purpose, so a refused reset passes only if it still
    // overwrites both outputs.
    Ferrule::BigNum reward("junk", 7);
    std::int32_t newStage = -1;
    EXPECT_EQ(general.GetResetRewardAndLevel(test.stage, reward, newStage), test.done);
    EXPECT_EQ(newStage, test.newStage);
    EXPECT_EQ(reward.id, "SPHERE");
    EXPECT_EQ(reward.amount.get_str(), test.reward);
  }
}

}  // namespace
}  // namespace game
