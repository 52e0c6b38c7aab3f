// The pet's skills: skins by level, the skill list, unlocking on level changes, using the
// timed skills and the explosion, counting cooldowns and durations down with the speed
// factor, the end of an effect and the automatic-pet rule.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "framework/pool/object_pool.h"
#include "framework/pool/pool_object.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/progression/pet/pet_controller.h"
#include "game/progression/testing/pet_idle_fixture.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

// Each band is tested at its first and last level, so a boundary moved by one fails. The largest
// 32-bit value and a negative level cover the two ends.
TEST(PetSkinTest, EachLevelBandHasItsSkin) {
  const std::pair<std::int32_t, const char*> cases[] = {
      {0, "1"},    {4, "1"},    {5, "2"},    {24, "2"},   {25, "3"},   {49, "3"},   {50, "4"},   {99, "4"},
      {100, "5"},  {249, "5"},  {250, "6"},  {749, "6"},  {750, "7"},  {1499, "7"}, {1500, "8"}, {2499, "8"},
      {2500, "9"}, {std::numeric_limits<std::int32_t>::max(), "9"}, {-3, "1"}};
  for (const auto& [level, skin] : cases) EXPECT_EQ(PetController::GetSkinName(level), skin) << level;
}

// The helpers read the item store directly, so results are checked where the controller keeps its
// state and not through its own methods.
class PetControllerTest : public testing::PetIdleTest {
 protected:
  void SetUp() override { Start(); }
  static std::int32_t Cooldown(const char* a_id) { return MainGameMode::GetItemAmount(Type::PET_SKILL_COOLDOWN, a_id); }
  static std::int32_t Duration(const char* a_id) { return MainGameMode::GetItemAmount(Type::PET_SKILL_DURATION, a_id); }
  static std::int32_t Flag(const char* a_id) { return MainGameMode::GetItemAmount(Type::PET_SKILL, a_id); }
  void Ticks(int a_count) { PetTicks(a_count); }
};

TEST_F(PetControllerTest, TheSkillListComesFromThePetRowOfTheUpgradeTable) {
  const std::vector<Ferrule::Item> skills = PetController::GetPetSkillsFromPayload();
  // In each item the third value is the unlock level and the fourth the cooldown in seconds. The
  // tests below rely on these numbers: levels 1, 5 and 10, and cooldowns 60, 120 and 90.
  EXPECT_THAT(skills, ElementsAre(Ferrule::Item("PET_SKILL", "0", 1, 60), Ferrule::Item("PET_SKILL", "1", 5, 120),
                                  Ferrule::Item("PET_SKILL", "2", 10, 90)));
}

TEST_F(PetControllerTest, LevelChangesUnlockSkillsReadyAtOnceAndKeepTheirCooldownInMax) {
  EXPECT_THAT(m_pet->GetReadyToUseSkills(), IsEmpty()) << "a first start has no cooldown items";
  Set(Type::PET, Id::MAIN, 1);
  EXPECT_THAT(m_pet->GetReadyToUseSkills(), ElementsAre("0"));
  // Jumps over level 5, which shows that a skill unlocks at any level from its own upward and not
  // just on the exact one.
  Set(Type::PET, Id::MAIN, 9);
  EXPECT_THAT(m_pet->GetReadyToUseSkills(), UnorderedElementsAre("0", "1"));
  EXPECT_EQ(MainGameMode::Get(Type::PET_SKILL_COOLDOWN, "1")->max, 120);

  // The stored max follows the configured cooldown on the next level change.
  MainGameMode::Get(Type::PET_SKILL_COOLDOWN, "0")->max = 999;
  // Level 10 is also the exact unlock level of skill "2", so this one change checks both the
  // corrected max and the lower bound of the unlock.
  Set(Type::PET, Id::MAIN, 10);
  EXPECT_EQ(MainGameMode::Get(Type::PET_SKILL_COOLDOWN, "0")->max, 60);
  EXPECT_THAT(m_pet->GetReadyToUseSkills(), UnorderedElementsAre("0", "1", "2"));
}

TEST_F(PetControllerTest, CooldownsFallByTheSpeedFactorAndEndAtZero) {
  struct Case {
    std::int32_t speed;
    std::int32_t from;
    std::vector<std::int32_t> afterTicks;
  };
  // Speeds 0 and 1 both count as factor 1. Speed 3 takes 60 to 57 and 54. From 2 the step of 3 is
  // cut to 2, and from 4 it leaves 1, which the second tick takes. The largest speed must end at 0
  // without overflowing.
  const Case cases[] = {
      {0, 60, {59, 58}},
      {1, 60, {59, 58}},
      {3, 60, {57, 54}},
      {3, 2, {0, 0}},
      {3, 4, {1, 0}},
      {std::numeric_limits<std::int32_t>::max(), 60, {0, 0}},
  };
  Set(Type::PET, Id::MAIN, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "speed " << c.speed << " from " << c.from);
    Set(Type::AUTO_PET, Id::SPEED, c.speed);
    // Set afresh for each case, since the case before left the cooldown at another value.
    Set(Type::PET_SKILL_COOLDOWN, "0", c.from);
    std::vector<std::int32_t> seen;
    for (std::size_t i = 0; i < c.afterTicks.size(); ++i) {
      Ticks(1);
      seen.push_back(Cooldown("0"));
    }
    EXPECT_EQ(seen, c.afterTicks);
    EXPECT_NE(MainGameMode::Get(Type::PET_SKILL_COOLDOWN, "0"), nullptr) << "kept at 0, never deleted";
  }
}

// Follows one timed skill from its use to its end, with the income multiplier as the visible
// effect. Level 5 is the lowest at which skill "1" has a cooldown item.
TEST_F(PetControllerTest, SkillOneRaisesTheIncomeMultiplierForItsThirtySeconds) {
  Set(Type::PET, Id::MAIN, 5);
  const float before = MainGameMode::GetIncomeMfForItemById(Id::SOFT);
  m_pet->UseSkill("1");
  EXPECT_EQ(Flag("1"), 1);
  EXPECT_EQ(Duration("1"), 30);
  EXPECT_EQ(Cooldown("1"), 120);
  EXPECT_FLOAT_EQ(MainGameMode::GetIncomeMfForItemById(Id::SOFT), before + 2.0f);
  // Skill "1" is cooling now, so only "0" is left: it was unlocked by the same level change and
  // has not been used.
  EXPECT_THAT(m_pet->GetReadyToUseSkills(), ElementsAre("0"));

  // Stops one second short of the end, to show that the flag holds until the duration reaches 0
  // and does not go early.
  Ticks(29);
  EXPECT_EQ(Flag("1"), 1);
  EXPECT_EQ(Duration("1"), 1);
  Ticks(1);
  EXPECT_EQ(Flag("1"), 0);
  EXPECT_EQ(Duration("1"), 0);
  // The cooldown runs alongside the effect, not after it: 120 less 30 ticks is 90.
  EXPECT_EQ(Cooldown("1"), 90);
  EXPECT_FLOAT_EQ(MainGameMode::GetIncomeMfForItemById(Id::SOFT), before);
  // The controller writes this message when its change handler removes the flag, so it shows that
  // the end of the duration triggered the removal.
  EXPECT_TRUE(m_log.Contains("REMOVE SKILL: Item: PET_SKILL/1 [1/0]"));
}

TEST_F(PetControllerTest, UsingATimedSkillAgainAddsItsDurationAndKeepsOneFlag) {
  Set(Type::PET, Id::MAIN, 1);
  m_pet->UseSkill("0");
  Ticks(5);
  m_pet->UseSkill("0");
  // The first use gives 15 seconds, five ticks leave 10, and the second use adds 15 more.
  EXPECT_EQ(Duration("0"), 10 + 15);
  EXPECT_EQ(Flag("0"), 1);
  // After five ticks 55 seconds were left. The second use fills them up to 60 and does not stack
  // them to 115.
  EXPECT_EQ(Cooldown("0"), 60) << "the cooldown starts again";
}

TEST_F(PetControllerTest, AFirstUseWithoutCooldownItemsUnlocksAndStartsOnlyThatSkill) {
  Set(Type::PET, Id::MAIN, 9);
  // With true as the second argument the item is deleted and not just lowered, which the tick
  // never does. The assertion below makes sure that the test really starts without the item.
  for (const char* id : {"0", "1"}) MainGameMode::Remove(Ferrule::Item(Type::PET_SKILL_COOLDOWN, id, 0), true);
  ASSERT_EQ(MainGameMode::Get(Type::PET_SKILL_COOLDOWN, "1"), nullptr);
  m_pet->UseSkill("1");
  EXPECT_EQ(Cooldown("1"), 120);
  // The use made all cooldown items that level 9 allows, but started only its own. Skill "0" is
  // back at amount 0 and therefore ready, while "2" needs level 10 and is absent.
  EXPECT_THAT(m_pet->GetReadyToUseSkills(), ElementsAre("0"));
}

TEST_F(PetControllerTest, ExplosionSetsNoDurationOrFlagAndOtherIdsOnlyCool) {
  Set(Type::PET, Id::MAIN, 10);
  m_pet->UseSkill("2");
  EXPECT_EQ(Cooldown("2"), 90);
  // Asks for the item itself and not its amount, because a stored item at 0 would be wrong here
  // too.
  EXPECT_EQ(MainGameMode::Get(Type::PET_SKILL_DURATION, "2"), nullptr);
  EXPECT_EQ(MainGameMode::Get(Type::PET_SKILL, "2"), nullptr);

  // The empty id returns before the store is touched. The id "7" goes through the whole method but
  // matches neither a listed skill nor an effect.
  m_pet->UseSkill("");
  m_pet->UseSkill("7");
  EXPECT_EQ(MainGameMode::Get(Type::PET_SKILL_COOLDOWN, "7"), nullptr) << "not in the skill list";
  EXPECT_EQ(MainGameMode::Get(Type::PET_SKILL_DURATION, "7"), nullptr);
}

TEST_F(PetControllerTest, TheExplosionComesFromItsPoolAtTheOriginAndGoesBack) {
  ASSERT_TRUE(Ferrule::TheObjectPool::Has(PetController::EXPLOSION_POOL_TAG)) << "made at begin play";
  Set(Type::PET, Id::MAIN, 10);
  m_pet->UseSkill("2");
  const std::vector<Ferrule::PoolObject*> shown = engine::FindObjectsOfType<Ferrule::PoolObject>(false);
  // A failed assertion ends the test here, because the next line reads the first element. The
  // count also shows that one use shows one object.
  ASSERT_EQ(shown.size(), 1u);
  engine::SceneObject& explosion = shown[0]->Owner();
  EXPECT_EQ(explosion.Name(), PetController::EXPLOSION_POOL_TAG);
  EXPECT_EQ(explosion.GetTransform().Position(), engine::Vec3{});
  // Sixty frames of 0.02 seconds are 1.2 seconds, which has to be longer than
  // PET_EXPLOSION_SECONDS for the check below to hold.
  Frames(60, 0.02);
  EXPECT_FALSE(explosion.ActiveSelf()) << "back in its pool after its lifetime";
}

TEST_F(PetControllerTest, ALongerTickEndsDurationsAtExactlyZero) {
  Set(Type::PET, Id::MAIN, 1);
  m_pet->TickDeltaTimeInSec = 1.5f;  // two seconds a tick, rounded up
  m_pet->UseSkill("0");
  std::vector<std::int32_t> seen;
  for (int i = 0; i < 8; ++i) {
    Ticks(1);
    seen.push_back(Duration("0"));
  }
  // Seven steps of 2 take 15 down to 1. The eighth is cut to the 1 that is left, so the duration
  // lands on 0 and not on -1, and the flag goes with it.
  EXPECT_THAT(seen, ElementsAre(13, 11, 9, 7, 5, 3, 1, 0));
  EXPECT_EQ(Flag("0"), 0);
}

TEST_F(PetControllerTest, TheAutomaticPetIsOnWhenOwnedAndNotPaused) {
  struct Case {
    std::int32_t timed;
    std::int32_t bought;
    std::int32_t pause;
    bool on;
  };
  // Either kind of ownership is enough alone, the pause wins even over both together, and a pause
  // without ownership changes nothing.
  const Case cases[] = {{0, 0, 0, false}, {30, 0, 0, true}, {0, 1, 0, true}, {30, 1, 1, false}, {0, 0, 1, false}};
  for (const Case& c : cases) {
    Set(Type::AUTO_PET, Id::MAIN, c.timed);
    Set(Type::INAPP, Type::AUTO_PET, c.bought);
    Set(Type::AUTO_PET_PAUSE, Id::MAIN, c.pause);
    EXPECT_EQ(m_pet->IsAutoPetEnabled(), c.on) << c.timed << " " << c.bought << " " << c.pause;
  }
}

TEST_F(PetControllerTest, AfterEndPlayLevelChangesUnlockNothing) {
  // Drops the subscription, so the level set next still reaches the store but no longer the
  // controller, and no cooldown items are made.
  m_pet->EndPlay();
  Set(Type::PET, Id::MAIN, 5);
  EXPECT_THAT(m_pet->GetReadyToUseSkills(), IsEmpty());
}

}  // namespace
}  // namespace game
