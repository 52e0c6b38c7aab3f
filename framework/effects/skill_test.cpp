/*
 * Exercises a skill's use and cooldown against two real effect controllers, then the definition
 * table and the factory that makes skills from it. The fixture builds one effects config and hands
 * it to both teams; the tests fire a skill at them and read the active effects back by id. Time is
 * moved by hand: Update for the skill, Tick for a controller, and neither clock drives the other.
 */
#include "framework/effects/skill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/configs.h"
#include "framework/effects/effects_controller.h"
#include "framework/effects/skill_statics.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/testing/runtime_fixture.h"

namespace Ferrule {
namespace {

using EType = EffectData::EType;

// The one definition the tests start from: a cooldown of 4 seconds, two effects for the first team
// handed to Use and one for the second. A quarter of 4 is exact in binary, so the cooldown
// fractions can be compared with EXPECT_EQ.
SkillData Volley() { return SkillData{"S_VOLLEY", 3, 4.0f, std::vector<std::string>{"E_RAGE", "E_HASTE"}, std::vector<std::string>{"E_SLOW"}}; }

// Two teams of one unit each, every effect timed so that it shows in the active list.
class SkillTest : public engine::testing::RuntimeTest {
 protected:
  SkillTest() {
    auto config = std::make_shared<EffectsConfig>();
    // The list is optional and starts out absent, so it has to be created before the first
    // push_back.
    config->allEffects.emplace();
    for (const char* id : {"E_RAGE", "E_HASTE", "E_SLOW"}) {
      // Each effect lasts 10 seconds, the figure behind the 9 + 10 expected after a second slow.
      config->allEffects->push_back(std::make_shared<EffectData>(EffectData{id, EType::ATTRIBUTE_MODIFIER, 10.0f, {}}));
    }
    config->Build();
    m_allies = MakeTeam("Allies", config);
    m_enemies = MakeTeam("Enemies", config);
  }
  static EffectsController* MakeTeam(const std::string& a_name, const std::shared_ptr<const EffectsConfig>& a_config) {
    EffectsController* team = engine::SceneObject::Create(a_name)->AddComponent<EffectsController>();
    // A unit in the team, so that timed effects start their time.
    AttributeSet* unit = engine::SceneObject::Create(a_name + " unit")->AddComponent<AttributeSet>();
    team->BeginPlay(a_config, {unit});
    return team;
  }
  static std::vector<std::string> ActiveIds(EffectsController* a_team) {
    // Zero seconds: the controller gets its turn before the list is read, and no effect loses
    // duration to it.
    a_team->Tick(0.0f);
    std::vector<std::string> ids;
    for (const auto& effect : a_team->ActiveEffects()) ids.push_back(effect->Id());
    return ids;
  }

  const SkillData m_volley = Volley();
  EffectsController* m_allies;
  EffectsController* m_enemies;
};

TEST_F(SkillTest, UseFiresBothListsAndStartsTheCooldown) {
  ASkill skill(&m_volley);
  skill.Use(nullptr, m_allies, m_enemies);
  EXPECT_EQ(skill.RemainedCooldown(), 4.0f);
  EXPECT_EQ(skill.CooldownRemainedPercent(), 1.0f);
  // Order counts: the vectors are equal only if the effects stand in the order in which the
  // definition names them.
  EXPECT_EQ(ActiveIds(m_allies), (std::vector<std::string>{"E_RAGE", "E_HASTE"}));
  EXPECT_EQ(ActiveIds(m_enemies), std::vector<std::string>{"E_SLOW"});
}

TEST_F(SkillTest, UseWhileCoolingDownStartsAgainAndFiresAgain) {
  ASkill skill(&m_volley);
  skill.Use(nullptr, m_allies, m_enemies);
  // Takes the first slow from 10 seconds to 9, so that stacking can be told apart from a restart
  // at 10.
  m_enemies->Tick(1.0f);
  skill.Update(3.0f);
  // 4 - 3 leaves 1 of 4 seconds.
  EXPECT_EQ(skill.CooldownRemainedPercent(), 0.25f);
  skill.Use(nullptr, m_allies, m_enemies);
  EXPECT_EQ(skill.RemainedCooldown(), 4.0f);
  m_enemies->Tick(0.0f);
  EXPECT_FLOAT_EQ(m_enemies->GetEffect("E_SLOW")->RemainedDuration(), 9.0f + 10.0f) << "the second slow stacked";
}

TEST_F(SkillTest, TheCooldownRunsDownPastZeroAndStops) {
  ASkill skill(&m_volley);
  // Without teams nobody receives the effects, yet the cooldown still starts.
  skill.Use(nullptr, nullptr, nullptr);
  skill.Update(2.5f);
  // The first step leaves 4 - 2.5 = 1.5, so the skill is still counting and this step takes its
  // full 2.5, down to -1.
  skill.Update(2.5f);
  EXPECT_FLOAT_EQ(skill.RemainedCooldown(), -1.0f) << "not clamped";
  skill.Update(2.5f);
  EXPECT_FLOAT_EQ(skill.RemainedCooldown(), -1.0f) << "a ready skill is not counted";
}

TEST_F(SkillTest, MissingPartsAreSkipped) {
  ASkill empty(nullptr);
  EXPECT_EQ(empty.ID(), "");
  empty.Use(nullptr, m_allies, m_enemies);
  EXPECT_TRUE(ActiveIds(m_allies).empty());
  EXPECT_EQ(empty.CooldownRemainedPercent(), 0.0f) << "no cooldown: always ready, not 0 / 0";
  EXPECT_FALSE(std::isnan(empty.CooldownRemainedPercent()));

  ASkill skill(&m_volley);
  // After this m_allies must not be used again; the empty Ref below takes the place of the
  // destroyed team.
  engine::Destroy(&m_allies->Owner(), true);
  skill.Use(nullptr, engine::Ref<EffectsController>(), m_enemies);
  EXPECT_EQ(ActiveIds(m_enemies), std::vector<std::string>{"E_SLOW"}) << "the enemies still get theirs";
}

TEST(SkillsConfigTest, TheFirstEntryOfAnIdWins) {
  // Created before Build so that it catches the error about the repeated id.
  engine::LogCapture log;
  SkillsConfig skills;
  EXPECT_EQ(skills.GetData("S_VOLLEY"), nullptr) << "never built";
  // Same id but another cooldown, so the value found later tells which entry was kept.
  SkillData second = Volley();
  second.cooldown = 9.0f;
  // The null in the middle shows that Build passes over it and still reaches the third entry.
  skills.data = {{std::make_shared<SkillData>(Volley()), nullptr, std::make_shared<SkillData>(second)}};
  skills.Build();
  EXPECT_EQ(skills.GetData("S_VOLLEY")->cooldown, 4.0f);
  EXPECT_EQ(skills.GetData("S_VOLLEY", false), skills.data->front());
  EXPECT_NE(skills.GetData("S_VOLLEY", true), skills.data->front());
  EXPECT_EQ(skills.GetData(""), nullptr);
  // All errors are compared: one for the repeat, none for the null entry or the lookups that found
  // nothing.
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Duplicates consumable info in config! S_VOLLEY"});
}

TEST_F(SkillTest, SkillsAreMadeOnlyWhileTheConfigurationRootExists) {
  SkillsConfig skills;
  skills.data = {{std::make_shared<SkillData>(Volley())}};
  skills.Build();
  // The table is built and knows the id, so the missing root alone accounts for the null.
  EXPECT_EQ(SkillStatics::GetSkillImplementation("S_VOLLEY", &skills), nullptr);

  engine::SceneObject::Create("Configs")->AddComponent<Configs>();
  ASSERT_TRUE(Configs::Exist());
  const std::shared_ptr<ASkill> skill = SkillStatics::GetSkillImplementation("S_VOLLEY", &skills);
  ASSERT_TRUE(skill);
  EXPECT_EQ(skill->data.cooldown, 4.0f);
  skill->data.cooldown = 1.0f;
  EXPECT_EQ(skills.GetData("S_VOLLEY")->cooldown, 4.0f) << "the skill has its own copy";

  // An unknown id still makes a skill, while the empty id and the missing table below make none.
  const std::shared_ptr<ASkill> unknown = SkillStatics::GetSkillImplementation("S_UNKNOWN", &skills);
  ASSERT_TRUE(unknown);
  EXPECT_EQ(unknown->ID(), "") << "an empty definition";
  EXPECT_EQ(SkillStatics::GetSkillImplementation("", &skills), nullptr);
  EXPECT_EQ(SkillStatics::GetSkillImplementation("S_VOLLEY", nullptr), nullptr);
  // Exist is a static question, so the root is taken down here to keep it from showing in later
  // tests.
  Configs::DestroyInstance(true);
}

}  // namespace
}  // namespace Ferrule
