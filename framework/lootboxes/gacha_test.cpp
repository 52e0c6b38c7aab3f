/*
 * These tests check the weighted box, the configuration index and the GACHA component that joins
 * them. ScriptedRandom supplies the draws as fractions of the requested range and records the
 * bounds, so a test can fix the outcome and also see what was asked for. A normal reward takes a
 * roll first and an amount second, and the scripted values follow that order. LogCapture collects
 * the error messages where a test expects them.
 */
#include "framework/lootboxes/gacha.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

#include "framework/testing/scripted_random.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/log/log.h"
#include "platform/engine/testing/runtime_fixture.h"

namespace Ferrule {
namespace {

using ::testing::ElementsAre;
using testing::ScriptedRandom;

GachaBox MakeBox(std::vector<GachaItem> a_rewards, std::string a_id = "G_BOX") {
  GachaBox box;
  box.InitBoxWithData(BoxData{std::move(a_id), std::move(a_rewards)});
  return box;
}

// The total is 10, so a roll maps directly to tenths. The three ids differ, which lets a test tell
// the winner by id alone.
const std::vector<GachaItem> kWeighted{{Item("CURRENCY", "SOFT", 10, 20), 5},
                                       {Item("CURRENCY", "HARD", 1, 1), 3},
                                       {Item("CURRENCY", "PARTS", 2, 4), 2}};

TEST(GachaBoxTest, WeightsAreHeldAsRunningSums) {
  const GachaBox box = MakeBox(kWeighted);
  EXPECT_EQ(box.id, "G_BOX");
  EXPECT_EQ(box.totalWeight, 10);
  ASSERT_EQ(box.RewardList().size(), 3u);
  // The stored weights are the sums 5, 5 + 3 and 5 + 3 + 2, while the items stay as configured.
  EXPECT_EQ(box.RewardList()[0].weight, 5);
  EXPECT_EQ(box.RewardList()[1].weight, 8);
  EXPECT_EQ(box.RewardList()[2].weight, 10);
  EXPECT_EQ(box.RewardList()[2].item, kWeighted[2].item);
}

TEST(GachaBoxTest, TheFirstRunningSumAboveTheRollWins) {
  const GachaBox box = MakeBox(kWeighted);
  struct Case {
    float rollUnit;  // the roll is 10 x unit, cut down
    const char* id;
  };
  // The units lie on both sides of each boundary: 0.45 rolls 4 and stays below 5, 0.55 rolls 5 and
  // moves on to HARD, 0.75 rolls 7, and 0.85 rolls 8, which is no longer below HARD's sum of 8.
  const Case cases[] = {{0.0f, "SOFT"}, {0.45f, "SOFT"}, {0.55f, "HARD"}, {0.75f, "HARD"}, {0.85f, "PARTS"}, {0.95f, "PARTS"}};
  for (const Case& test : cases) {
    // The first value decides the roll, the second the amount.
    ScriptedRandom random{test.rollUnit, 0.0f};
    const std::optional<Item> reward = box.GenerateReward(random);
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->id, test.id) << "roll unit " << test.rollUnit;
    EXPECT_EQ(random.Draws()[0].max, 10.0) << "the roll is drawn below the total weight";
  }
}

TEST(GachaBoxTest, TheAmountIsDrawnWithBothEndsIncluded) {
  const GachaBox box = MakeBox({{Item("CURRENCY", "SOFT", 1, 3), 1}});
  // The range 1 to 3 is three values wide: 0.5 gives 1 + 1 = 2, and 0.99 gives 1 + 2 = 3, so the
  // upper end can be reached.
  for (const auto& [unit, amount] : {std::pair{0.0f, 1}, std::pair{0.5f, 2}, std::pair{0.99f, 3}}) {
    ScriptedRandom random{0.0f, unit};
    const std::optional<Item> reward = box.GenerateReward(random);
    ASSERT_TRUE(reward);
    EXPECT_EQ(*reward, Item("CURRENCY", "SOFT", amount, 0)) << "a new item, max 0";
    EXPECT_EQ(random.Draws()[1].min, 1.0);
    // The bound asked for is 4 because the source excludes it.
    EXPECT_EQ(random.Draws()[1].max, 4.0);
  }

  // With the maximum at the largest integer, the draw takes the branch that moves the range down
  // by one and adds 1 afterwards.
  const GachaBox widest = MakeBox({{Item("CURRENCY", "SOFT", 5, INT_MAX), 1}});
  ScriptedRandom random{0.0f, 0.999999f};
  EXPECT_GE(widest.GenerateReward(random)->amount, 5) << "the top of the integer range is drawn without overflow";
}

TEST(GachaBoxTest, BoxesWithoutAWinnerOrWithoutEntries) {
  engine::LogCapture log;
  const GachaBox zero = MakeBox({{Item("CURRENCY", "SOFT", 1, 9), 0}, {Item("CURRENCY", "HARD", 2, 4), 0}});
  // Two values per opening: a roll that finds no winner, then an index. Over two entries 0.6 gives
  // index 1 and 0.1 gives index 0. No amount is drawn, so the items keep their configured ranges.
  ScriptedRandom random{0.0f, 0.6f, 0.0f, 0.1f};
  EXPECT_THAT(zero.OpenBox(2, random), ElementsAre(Item("CURRENCY", "HARD", 2, 4), Item("CURRENCY", "SOFT", 1, 9)))
      << "picked by index, as configured";
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Couldn't generate reward by weight!", "Couldn't generate reward by weight!"}));

  log.Clear();
  const GachaBox empty = MakeBox({});
  EXPECT_EQ(empty.GenerateReward(), std::nullopt);
  EXPECT_TRUE(empty.OpenBox(3).empty());
  // One error comes from the direct GenerateReward call and three from the openings, since each
  // opening tries again and logs.
  EXPECT_EQ(log.Errors().size(), 4u);
  EXPECT_EQ(log.Errors()[0], "Rewards are null!");

  GachaBox unlisted;
  unlisted.InitBoxWithData(BoxData{"G_NONE", std::nullopt});
  EXPECT_EQ(unlisted.totalWeight, 0);
  EXPECT_EQ(unlisted.GetPossibleRewards(), std::nullopt);
}

// The values are used in pairs of roll and amount: 0.95 rolls 9 for PARTS, 0.0 rolls 0 for SOFT,
// and 0.6 rolls 6 for HARD. Each amount value of 0 gives the lowest amount, and the rewards keep
// the order of the openings.
TEST(GachaBoxTest, OpeningDrawsOncePerOpening) {
  const GachaBox box = MakeBox(kWeighted);
  ScriptedRandom random{0.95f, 0.0f, 0.0f, 0.0f, 0.6f, 0.0f};
  EXPECT_THAT(box.OpenBox(3, random), ElementsAre(Item("CURRENCY", "PARTS", 2, 0), Item("CURRENCY", "SOFT", 10, 0),
                                                  Item("CURRENCY", "HARD", 1, 0)));
  EXPECT_TRUE(box.OpenBox(0, random).empty());
  EXPECT_TRUE(box.OpenBox(-2, random).empty());
}

TEST(GachaBoxTest, WeightsPastTheIntegerRangeStayAtItsLimit) {
  // The second sum is clamped, so both entries hold the same sum. A roll below it stops at SOFT,
  // the first of them.
  const GachaBox box = MakeBox({{Item("CURRENCY", "SOFT", 1, 1), INT_MAX}, {Item("CURRENCY", "HARD", 1, 1), 5}});
  EXPECT_EQ(box.totalWeight, INT_MAX);
  ScriptedRandom random{0.999f, 0.0f};
  EXPECT_EQ(box.GenerateReward(random)->id, "SOFT");
}

// The three typed SOFT ranges, 5 to 8, 2 to 6 and 7 to 12, join to 2 to 12 at the place of the
// first one, ahead of HARD.
TEST(GachaBoxTest, PossibleRewardsSpanEachItemsRanges) {
  const GachaBox box = MakeBox({{Item("CURRENCY", "SOFT", 5, 8), 1},
                                {Item("CURRENCY", "HARD", 1, 1), 1},
                                {Item("CURRENCY", "SOFT", 2, 6), 1},
                                {Item("CURRENCY", "SOFT", 7, 12), 1},
                                {Item("", "SOFT", 1, 1), 1},
                                {Item("", "SOFT", 3, 3), 1}});
  EXPECT_THAT(*box.GetPossibleRewards(), ElementsAre(Item("CURRENCY", "SOFT", 2, 12), Item("CURRENCY", "HARD", 1, 1),
                                                     Item("", "SOFT", 1, 1), Item("", "SOFT", 3, 3)))
      << "items without a type are never merged";
}

TEST(GachaConfigTest, TheFirstBoxOfAnIdWins) {
  engine::LogCapture log;
  GachaConfigSO config;
  // Neither list is set yet, so Build logs the error and makes no index, and Get then answers
  // null.
  config.Build();
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"GACHA boxes config is empty!"});
  EXPECT_EQ(config.Get("G_A"), nullptr);

  log.Clear();
  // Only the first "G_A" has a reward list, so finding one later shows which of the two was
  // indexed.
  config.boxes = {{BoxData{"G_A", std::vector<GachaItem>{{Item("CURRENCY", "SOFT", 1, 1), 1}}}, BoxData{"G_A", {}},
                   BoxData{"G_B", {}}}};
  config.multiBoxes = {{GachaMultiBox{"M", {}}, GachaMultiBox{"M", std::vector<Item>{}}}};
  config.Build();
  ASSERT_TRUE(config.Get("G_A"));
  EXPECT_TRUE(config.Get("G_A")->rewards);
  EXPECT_TRUE(config.Get("G_B"));
  EXPECT_EQ(config.Get("g_b"), nullptr) << "ids match exactly";
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Unable to adddd box data! G_A"});
  // Both multi-boxes share an id, and comparing addresses proves that the first one is returned.
  EXPECT_EQ(config.GetMultiBox("M"), &config.multiBoxes->front());
  EXPECT_EQ(config.GetMultiBox(""), nullptr);
}

class GachaTest : public engine::testing::RuntimeTest {
 protected:
  GachaTest() {
    // "G_SOFT" appears twice with different rewards, SOFT and PARTS, so the item received tells
    // which box was opened.
    m_config.boxes = {{BoxData{"G_SOFT", std::vector<GachaItem>{{Item("CURRENCY", "SOFT", 1, 1), 1}}},
                       BoxData{"G_HARD", std::vector<GachaItem>{{Item("CURRENCY", "HARD", 1, 1), 1}}},
                       BoxData{"G_SOFT", std::vector<GachaItem>{{Item("CURRENCY", "PARTS", 1, 1), 1}}}}};
    // The entries cover a real range of counts, an id that matches no box, and equal bounds.
    // "M_EMPTY" has no list at all.
    m_config.multiBoxes = {{GachaMultiBox{"M_CHEST", std::vector<Item>{Item("", "G_SOFT", 1, 3), Item("", "G_MISSING", 5, 6),
                                                                       Item("", "G_HARD", 2, 2)}},
                            GachaMultiBox{"M_EMPTY", std::nullopt}}};
    m_gacha = engine::SceneObject::Create("Gacha")->AddComponent<GACHA>();
    // The component keeps only a pointer to this source, which the fixture owns.
    m_gacha->SetRandom(&m_random);
    m_gacha->Init(&m_config);
  }
  GachaConfigSO m_config;
  ScriptedRandom m_random;
  GACHA* m_gacha;
};

TEST_F(GachaTest, BoxesOpenByTheFirstExactId) {
  // The run-time list keeps the repeated id as a box of its own, unlike the index in
  // GachaConfigSO; lookups just stop at the first.
  ASSERT_EQ(m_gacha->boxes.size(), 3u);
  // The box has one entry with a single possible amount, so the result does not depend on the
  // draws.
  EXPECT_THAT(*m_gacha->OpenBox("G_SOFT", 2), ElementsAre(Item("CURRENCY", "SOFT", 1, 0), Item("CURRENCY", "SOFT", 1, 0)));
  EXPECT_EQ(m_gacha->OpenBox("G_NONE", 2), std::nullopt);
  EXPECT_EQ(m_gacha->OpenBox("g_soft", 1), std::nullopt);
  EXPECT_THAT(*m_gacha->GetPossibleReward("G_HARD"), ElementsAre(Item("CURRENCY", "HARD", 1, 1)));
  EXPECT_EQ(m_gacha->GetPossibleReward("G_NONE"), std::nullopt);
}

TEST_F(GachaTest, AMultiBoxOpensEachBoxADrawnNumberOfTimes) {
  // The first value sets the count for "G_SOFT": 0.99 over the two values from 1 gives 1 + 1 = 2
  // openings. The zeros after it pick the lowest roll and amount.
  m_random.PushUnits({0.99f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
  EXPECT_THAT(m_gacha->OpenMultiBox("M_CHEST"), ElementsAre(Item("CURRENCY", "SOFT", 1, 0), Item("CURRENCY", "SOFT", 1, 0),
                                                           Item("CURRENCY", "HARD", 1, 0), Item("CURRENCY", "HARD", 1, 0)))
      << "1 to 3 (excluded) gives at most 2 openings, the unknown box adds nothing, and 2 to 2 opens twice";
  ASSERT_GE(m_random.Draws().size(), 1u);
  EXPECT_EQ(m_random.Draws()[0].min, 1.0);
  EXPECT_EQ(m_random.Draws()[0].max, 3.0) << "a box count is drawn with max excluded";

  // A multi-box without a list, an unknown id and an empty id each return before drawing.
  EXPECT_TRUE(m_gacha->OpenMultiBox("M_EMPTY").empty());
  EXPECT_TRUE(m_gacha->OpenMultiBox("M_NONE").empty());
  EXPECT_TRUE(m_gacha->OpenMultiBox("").empty());
}

TEST_F(GachaTest, InitWithoutConfigurationLeavesNothing) {
  // The fixture has already filled the component, so this checks that a null configuration also
  // removes the earlier boxes and multi-boxes.
  m_gacha->Init(nullptr);
  EXPECT_TRUE(m_gacha->boxes.empty());
  EXPECT_EQ(m_gacha->GetMultiBox("M_CHEST"), nullptr);
}

}  // namespace
}  // namespace Ferrule
