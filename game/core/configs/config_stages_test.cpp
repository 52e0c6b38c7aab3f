/*
 * Checks stage generation, its reward rules and the lookup tables on generators and visual sets
 * filled in by hand. The fixture passes visuals, best stage and a scripted random source straight
 * to the long Generate, so no configuration root is needed. JSON reading is not exercised here.
 * The last test covers Config_Stages and Config_StageVisuals as tables, including repeated ids.
 */
#include "game/core/configs/config_stages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/testing/scripted_random.h"
#include "platform/engine/log/log.h"

namespace game {
namespace {

using Ferrule::Item;
using Ferrule::QuadraticFunction;
using Ferrule::testing::ScriptedRandom;

class StageGenerationTest : public ::testing::Test {
 protected:
  StageGenerationTest() {
    // Beach has no boss visuals on purpose: it covers a boss that has health but no visual.
    // Config_StageVisuals::Read would refuse such a set.
    m_visuals.data = {{"Forest", {"boss_f1", "boss_f2"}, {"enemy_f"}}, {"Beach", {}, {"enemy_b"}}, {"Cave", {"boss_c"}, {"enemy_c"}}};
    // Without the index no environment would be found by name and no stage would be generated.
    m_visuals.Build();
    m_generator.id = "COMMON";
    // The fractions tell truncation from rounding: 2.9 and 12.7 must count as 2 and 12, not 3 and
    // 13.
    m_generator.hpFunction = {2.9f, 1.5f, 12.7f};
    m_generator.enemiesAmountFunction = {0.0f, 0.0f, 3.0f};
    m_generator.bossCycle = 5;
    m_generator.environments = {"Forest", "Beach", "Cave"};
  }

  // The expectation is not fatal: after a failure the caller goes on with an empty stage, and the
  // message names the stage number.
  StageData Generate(std::int32_t a_number, std::int32_t a_bestStage = 0) {
    std::optional<StageData> stage = m_generator.Generate(a_number, &m_visuals, a_bestStage, m_random);
    EXPECT_TRUE(stage) << "stage " << a_number;
    return stage.value_or(StageData{});
  }

  Config_StageVisuals m_visuals;
  StageDataGenerator m_generator;
  ScriptedRandom m_random;
};

TEST_F(StageGenerationTest, EnvironmentBlocksAndBossesFollowTheCycle) {
  struct Case {
    std::int32_t cycle;
    std::vector<const char*> environments;  // stages 0 to 11
    std::vector<std::int32_t> bosses;       // stages 0 to 11 with a boss
  };
  // With cycle 2 stage 1 closes a block, and with cycle 1 stages 0 and 1 do, yet they have no boss
  // because the first two stages are exempt. Cycles 0 and -4 change the environment at every
  // stage, as cycle 1 does, but never bring a boss.
  const Case cases[] = {
      {5,
       {"Forest", "Forest", "Forest", "Forest", "Forest", "Beach", "Beach", "Beach", "Beach", "Beach", "Cave", "Cave"},
       {4, 9}},
      {2, {"Forest", "Forest", "Beach", "Beach", "Cave", "Cave", "Forest", "Forest", "Beach", "Beach", "Cave", "Cave"}, {3, 5, 7, 9, 11}},
      {1, {"Forest", "Beach", "Cave", "Forest", "Beach", "Cave", "Forest", "Beach", "Cave", "Forest", "Beach", "Cave"},
       {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
      {0, {"Forest", "Beach", "Cave", "Forest", "Beach", "Cave", "Forest", "Beach", "Cave", "Forest", "Beach", "Cave"}, {}},
      {-4, {"Forest", "Beach", "Cave", "Forest", "Beach", "Cave", "Forest", "Beach", "Cave", "Forest", "Beach", "Cave"}, {}},
  };
  for (const Case& test : cases) {
    m_generator.bossCycle = test.cycle;
    for (std::int32_t n = 0; n < 12; ++n) {
      SCOPED_TRACE("cycle " + std::to_string(test.cycle) + ", stage " + std::to_string(n));
      const StageData stage = Generate(n);
      EXPECT_EQ(stage.envId, test.environments[static_cast<std::size_t>(n)]);
      const bool boss = std::find(test.bosses.begin(), test.bosses.end(), n) != test.bosses.end();
      EXPECT_EQ(stage.bossHp, boss ? stage.hpPerUnit * stage.unitsAmount : mpz_class(0));
      EXPECT_EQ(stage.bossVisual.has_value(), boss && stage.envId != "Beach") << "Beach has no boss visuals";
    }
  }
}

TEST_F(StageGenerationTest, HealthCountAndVisualsOfAStage) {
  // trunc(2.9) × n × int(1.5^n) + trunc(12.7): stage 0 has trunc(c).
  EXPECT_EQ(Generate(0).hpPerUnit, 12);
  // 1.5^10 is about 57.67 and counts as 57, which makes 1152 in all.
  EXPECT_EQ(Generate(10).hpPerUnit, 2 * 10 * 57 + 12);
  // A power that came out just under 8 would be cut to 7 and give 21.
  EXPECT_EQ(StageDataGenerator::GetStageHPPerUnit({1.0f, 2.0f, 0.0f}, 3), 24) << "2^3 is exactly 8";

  struct Case {
    float count;
    std::int32_t units;
  };
  // 2.5 and 3.5 show that halves go to the even neighbour, and 3e10 that a count too large for 32
  // bits stops at the maximum.
  for (const Case test : {Case{2.5f, 2}, Case{3.5f, 4}, Case{3.49f, 3}, Case{3e10f, INT32_MAX}}) {
    m_generator.enemiesAmountFunction = {0.0f, 0.0f, test.count};
    EXPECT_EQ(Generate(1).unitsAmount, test.units) << test.count;
  }

  EXPECT_EQ(Generate(3).unitsVisuals, (std::vector<std::string>{"enemy_f"}));
  // Stage 4 is the first boss stage of cycle 5 and lies in Forest, which has two boss visuals; 0.9
  // falls in the upper half and picks the second.
  m_random.PushUnits({0.9f});
  EXPECT_EQ(Generate(4).bossVisual, "boss_f2") << "the boss visual is drawn from the set";
}

TEST_F(StageGenerationTest, KillRewardsFollowTheChainsRules) {
  struct Case {
    const char* chain;
    QuadraticFunction f;
    std::int32_t stage;
    std::int32_t best;
    const char* amount;
  };
  // The rows cover both sides of the factor 2: 1.5 and 1.21 take the three-decimal path, 8 the
  // whole-number path. With c = 0 a best stage of 50 changes nothing. RAID_PARTS stands for raids
  // without a rule of their own.
  const Case cases[] = {
      {"COMMON", {4.9f, 3.0f, 0.0f}, 7, 0, "12"},         // 4 × trunc(7/3 + 1)
      {"COMMON", {4.0f, 3.0f, 0.0f}, 0, 0, "4"},
      {"RAID_PARTNER", {99.0f, 7.0f, 3.0f}, 0, 0, "1"},  // 2n + 1, whatever the curve
      {"RAID_PARTNER", {99.0f, 7.0f, 3.0f}, 10, 0, "21"},
      {"RAID_XP", {5.0f, 1.5f, 0.0f}, 0, 50, "5"},       // stage 0: trunc(a)
      {"RAID_XP", {5.0f, 1.5f, 10.0f}, 0, 35, "20"},     // × trunc(35/10 + 1)
      {"RAID_XP", {5.0f, 1.5f, 0.0f}, 1, 0, "7"},        // 5 × 1500 / 1000, truncated
      {"RAID_SOFT", {5.0f, 1.5f, 10.0f}, 1, 35, "28"},   // 7 × 4
      {"RAID_SOFT", {5.0f, 2.0f, 0.0f}, 3, 0, "40"},     // 5 × 8: the power is exact
      {"RAID_SOFT", {5.0f, 1.1f, 0.0f}, 2, 0, "6"},      // 5 × trunc(1000 × 1.21) / 1000
      {"RAID_PARTS", {2.0f, 4.0f, 0.0f}, 10, 0, "4"},    // trunc(2 + 10/4)
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.chain) + " at stage " + std::to_string(test.stage));
    m_generator.id = test.chain;
    // One item of each sort checks that the two output lists are filled separately. The curve of
    // the XP item is constant, so its amount must be the same in every row.
    m_generator.enemyKilLReward = {{Item("BIGNUM", "SOFT", 0), test.f}, {Item("PLAYER", "XP", 0), {0.0f, 0.0f, 2.5f}}};
    std::vector<Ferrule::BigNum> big;
    std::vector<Item> items;
    m_generator.GetEnemyKillRewards(test.chain, test.stage, test.best, big, items);
    ASSERT_EQ(big.size(), 1u);
    EXPECT_EQ(big[0].id, "SOFT");
    // Compared as decimal text, which puts no limit on the size of the expected amounts.
    EXPECT_EQ(big[0].amount.get_str(), test.amount);
    EXPECT_EQ(items, (std::vector<Item>{Item("PLAYER", "XP", 2)})) << "other items get the rounded curve in every chain";
  }
}

TEST_F(StageGenerationTest, CompletionRewardsAndEnterCostAreCurvesOfTheStage) {
  // The configured amount 9 must give way to the curve's 1 while the maximum 3 survives. The
  // second curve gives 2 × 6 + 10.5 = 22.5, which rounds to the even 22.
  m_generator.stageCompleteReward = {{Item("STAGE", "COMMON", 9, 3), {0.0f, 0.0f, 1.0f}}, {Item("BIGNUM", "SOFT", 0), {0.0f, 2.0f, 10.5f}}};
  StageData stage = Generate(6);
  EXPECT_EQ(stage.stageCompleteReward, (std::vector<Item>{Item("STAGE", "COMMON", 1, 3), Item("BIGNUM", "SOFT", 22)}));
  EXPECT_FALSE(stage.enterCost) << "no enter cost configured";

  m_generator.enterCost = ItemFunctionPair{Item("BIGNUM", "KEY_SOFT", 0), {0.0f, 0.5f, 1.0f}};
  EXPECT_EQ(Generate(3).enterCost, Item("BIGNUM", "KEY_SOFT", 2)) << "2.5 rounds to 2";
}

TEST_F(StageGenerationTest, WhatCannotBeGeneratedGivesNoStage) {
  engine::LogCapture log;
  EXPECT_FALSE(m_generator.Generate(0, nullptr, 0, m_random)) << "without visual sets";
  EXPECT_FALSE(m_generator.Generate(-1, &m_visuals, 0, m_random)) << "a negative stage";
  // Checked before the next cases, which do log; a missing visual table and a negative stage must
  // stay silent.
  EXPECT_TRUE(log.Errors().empty());

  m_generator.environments = {"Moon"};
  EXPECT_FALSE(m_generator.Generate(0, &m_visuals, 0, m_random));
  m_generator.environments = {};
  EXPECT_FALSE(m_generator.Generate(0, &m_visuals, 0, m_random));
  // The list also fixes the order: the unknown environment was tried first, then the empty list.
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                              "Stage chain \"COMMON\" names the environment \"Moon\", which has no visual set.",
                              "Stage chain \"COMMON\" has no environment; stage 0 cannot be made."}));
}

TEST(ConfigStagesTest, TablesIndexTheirFirstEntryOfEachId) {
  engine::LogCapture log;
  Config_Stages stages;
  EXPECT_FALSE(stages.GetRaidGenerators()) << "without data";
  // Four default generators, where only the repeated RAID_XP gets a boss cycle of 9, so the cycle
  // tells which of the two was found.
  stages.data = std::vector<StageDataGenerator>(4);
  (*stages.data)[0].id = "RAID_XP";
  (*stages.data)[1].id = "COMMON";
  (*stages.data)[2].id = "RAID_SOFT";
  (*stages.data)[3].id = "RAID_XP";
  (*stages.data)[3].bossCycle = 9;
  stages.Build();
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Duplicated entry with id RAID_XP! Skipping..."});
  ASSERT_TRUE(stages.Find("RAID_XP"));
  EXPECT_EQ(stages.Find("RAID_XP")->bossCycle, 0) << "the first entry wins";
  EXPECT_FALSE(stages.Find("RAID_HARD"));
  EXPECT_FALSE(stages.Get("RAID_HARD", 0));
  // The generator is found here, unlike RAID_HARD above; it is the short Generate that gives
  // nothing without a root.
  EXPECT_FALSE(stages.Get("COMMON", 0)) << "without a configuration root there is nothing to draw stages with";

  const std::optional<std::vector<const StageDataGenerator*>> raids = stages.GetRaidGenerators();
  ASSERT_TRUE(raids);
  // The repeated RAID_XP counts too, because the raid list does not go through the index.
  ASSERT_EQ(raids->size(), 3u) << "every listed raid generator, in list order";
  EXPECT_EQ((*raids)[1]->id, "RAID_SOFT");

  Config_StageVisuals visuals;
  // Asked before data is set, this logs the message that is checked at the end of the test.
  EXPECT_EQ(visuals.Get(0), nullptr);
  visuals.data = {{"Lava", {}, {}}, {"Lava", {"x"}, {}}, {"Swamp", {}, {}}};
  visuals.Build();
  EXPECT_EQ(log.Errors().back(), "Duplicated entry: Lava! Skipping...");
  // The second Lava has a boss visual and the first has none, so an empty list proves which one
  // was indexed.
  EXPECT_TRUE(visuals.Get("Lava")->bossIds.empty()) << "the first entry wins";
  EXPECT_EQ(visuals.Get(2)->id, "Swamp");
  EXPECT_EQ(visuals.Get(7)->id, "Lava") << "an index out of range reads entry 0";
  // Index 1 because the repeated RAID_XP was logged before it and the repeated Lava after it; the
  // failed lookups by id log nothing.
  EXPECT_EQ(log.Errors()[1], "Something went wrong! Stage Visuals! Please fix it!") << "with no entries";
}

}  // namespace
}  // namespace game
