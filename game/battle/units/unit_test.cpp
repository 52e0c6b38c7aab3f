/*
 * Tests the common unit behaviour: losing health, ending play and being destroyed, targeting,
 * attribute listeners, visuals and damage by collision. The fixture registers small templates and
 * spawns enemies through a real UnitsController, so units begin play the way they do in battle.
 * Recording components write what the unit asks of them into one shared list, which lets a test
 * check the order of calls across components. Frames are stepped by hand wherever destruction, a
 * delay or physics has to take effect.
 */
#include "game/battle/units/unit.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "framework/components/team_tag.h"
#include "game/battle/templates/battle_templates.h"
#include "game/battle/units/attribute_change_listener.h"
#include "game/battle/units/health.h"
#include "game/battle/units/unit_enemy.h"
#include "game/battle/units/unit_move.h"
#include "game/battle/units/units_controller.h"
#include "game/battle/units/update_enemy_routine.h"
#include "platform/engine/assets/async_loads.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/testing/runtime_fixture.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr std::int32_t kHealth = static_cast<std::int32_t>(Constants::EAttributes::HEALTH);
constexpr std::int32_t kAttackRange = static_cast<std::int32_t>(Constants::EAttributes::ATTACK_RANGE);

// A body that records what its unit asks of it.
class RecordingVisual : public engine::Component, public IUnitVisual {
 public:
  // Static, so that visuals made inside templates and the blink can all write to it, and their
  // entries survive the object that wrote them. The fixture must clear it, or entries would carry
  // over from one test to the next.
  static inline std::vector<std::string> s_calls;
  void BeginPlay(Unit& a_unit) override { s_calls.push_back(Owner().Name() + " begun for " + a_unit.Owner().Name()); }
  void EndPlay() override { s_calls.push_back(Owner().Name() + " ended"); }
  void OnMoveFlagChangeEvent(bool a_moving, const engine::Vec3&) override { s_calls.push_back(a_moving ? "walk" : "idle"); }
  engine::SkeletonAnimation* Animation() const override { return nullptr; }
};

// Writes to the same list as the visual, so that the order between blink and visual calls can be
// seen.
class RecordingBlink : public engine::Component, public IHitBlink {
 public:
  void BeginPlay(engine::SkeletonAnimation*) override { RecordingVisual::s_calls.push_back("blink begun"); }
  void EndPlay() override { RecordingVisual::s_calls.push_back("blink ended"); }
};

// Follows HEALTH and records every report.
class HealthListener : public AttributeChangeListener {
 public:
  std::vector<std::string> m_reports;

 protected:
  void OnBigAttributeChange(std::int32_t a_id, const Ferrule::BigAttribute& a_attrib, const Ferrule::BigAttributeModifier& a_mf) override {
    // Gives text such as "1: 25 by -15": the attribute id, the value after the change, then the
    // change itself.
    m_reports.push_back(std::to_string(a_id) + ": " + a_attrib.value.get_str() + " by " + a_mf.value.get_str());
  }
};

constexpr char kVisual[] = "Assets/Test/Visual.prefab";
constexpr char kPlain[] = "Assets/Test/Plain.prefab";
constexpr char kWalker[] = "Assets/Test/Walker.prefab";

class UnitTest : public engine::testing::RuntimeTest {
 protected:
  UnitTest() {
    RegisterBattleTemplates();
    // Runs before each test, since the list is static and outlives the fixture.
    RecordingVisual::s_calls.clear();
    engine::Templates::Register(kVisual, [](engine::SceneObject& a_root) { a_root.AddComponent<RecordingVisual>(); });
    engine::Templates::Register(kPlain, [](engine::SceneObject&) {});
    // A unit that targets and walks, without anything of the squad.
    engine::Templates::Register(kWalker, [](engine::SceneObject& a_root) {
      a_root.AddComponent<Ferrule::AttributeSet>();
      a_root.AddComponent<Ferrule::TeamTag>();
      a_root.AddComponent<UnitMove>();
      a_root.AddComponent<UpdateEnemyRoutine>();
      a_root.AddComponent<Unit>();
    });
    m_units = engine::SceneObject::Create("Units")->AddComponent<UnitsController>();
  }

  // The enemy gets HEALTH as its only listed attribute, and a visual only when one is named. The
  // result is read at once, which relies on m_atOnce making loads finish within the call.
  Unit_Enemy* SpawnEnemy(const mpz_class& a_health, std::optional<std::string> a_visual = std::nullopt) {
    UnitSpawnData data;
    data.prefabId = "Unit_Enemy";
    data.teamId = ETeam::ENEMY;
    data.unitData.visualId = std::move(a_visual);
    data.unitData.bigAttributeList.push_back({kHealth, a_health});
    return dynamic_cast<Unit_Enemy*>(m_units->SpawnUnitTask(data, {}).Result().Get());
  }
  static void Hit(Unit& a_unit, const mpz_class& a_damage) {
    DeltaHealth* shot = engine::SceneObject::Create("Shot")->AddComponent<DeltaHealth>();
    // Damage is passed as a positive number and applied as a negative change: a hit of 15 becomes
    // a delta of -15. Calling Health directly leaves colliders and teams out of the test.
    shot->delta = -a_damage;
    a_unit.GetComponent<Health>()->ApplyDeltaHealth(shot);
  }

  const engine::AsyncLoadsAtOnce m_atOnce;
  UnitsController* m_units = nullptr;
};

TEST_F(UnitTest, HealthStopsAtZeroAndTheChangeReportedIsTheHealthLost) {
  struct Case {
    int health;
    int hit;
    const char* left;
    const char* reported;
    bool ends;
  };
  // The reported change is limited to the health that was there: 250 on 100 reports -100, not
  // -250. A hit of exactly 100 also ends the unit, while 30 leaves 70 and it plays on.
  const Case cases[] = {{100, 250, "0", "-100", true}, {100, 100, "0", "-100", true}, {100, 30, "70", "-30", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hit) + " on " + std::to_string(c.health));
    Unit_Enemy* enemy = SpawnEnemy(c.health);
    std::vector<std::string> reported;
    int ends = 0;
    enemy->e_onBigAttributeChange.Add(this, 1, [&](const Ferrule::BigAttribute&, const Ferrule::BigAttributeModifier& a_mf) {
      reported.push_back(a_mf.value.get_str());
    });
    enemy->e_onEndPlay.Add(this, 2, [&](Unit& a_unit) {
      ++ends;
      // The handler looks at the collider during the event itself, so it would catch a collider
      // that is switched off only afterwards.
      EXPECT_FALSE(a_unit.ColliderEnabled()) << "out of reach before anyone hears of its end";
    });
    Hit(*enemy, c.hit);
    EXPECT_EQ(enemy->Attributes()->GetBigAttributeValue(kHealth).get_str(), c.left);
    EXPECT_THAT(reported, ElementsAre(c.reported));
    EXPECT_EQ(ends, c.ends ? 1 : 0);
    if (!c.ends) continue;
    // The second hit lands on a unit that has already ended, and must not raise the event again.
    Hit(*enemy, c.hit);
    EXPECT_EQ(ends, 1) << "a unit ends play once";
  }
}

TEST_F(UnitTest, AUnitGoesItsDestroyDelayAfterItsEndOfPlay) {
  Unit_Enemy* enemy = SpawnEnemy(10);
  enemy->m_destroyDelayInSeconds = 0.5f;
  const engine::Ref<Unit> ref(enemy);
  std::vector<std::string> journal;
  enemy->e_onEndPlay.Add(this, 1, [&](Unit&) { journal.push_back("end-play"); });
  enemy->e_onDestroy.Add(this, 2, [&](Unit&) { journal.push_back("destroy"); });
  Hit(*enemy, 10);
  EXPECT_THAT(journal, ElementsAre("end-play"));
  // Nine frames of 0.05 s make 0.45 s, still short of the 0.5 s delay. The two frames after the
  // check bring it to 0.55 s, clearly past it, so the test does not depend on rounding at exactly
  // 0.5.
  Frames(9, 0.05);
  EXPECT_TRUE(ref) << "0.45 s later it is still there";
  Frames(2, 0.05);
  EXPECT_THAT(journal, ElementsAre("end-play", "destroy"));
  EXPECT_FALSE(ref);

  Unit_Enemy* other = SpawnEnemy(10);
  other->m_destroyDelayInSeconds = 0.5f;
  const engine::Ref<Unit> otherRef(other);
  // The same 0.5 s delay is set on this unit, so its going within one frame shows that the
  // immediate flag overrides the delay.
  other->EndPlay(true);
  Frame();
  EXPECT_FALSE(otherRef) << "an immediate end does not wait";
}

TEST_F(UnitTest, TheChosenEnemyBecomesTheMoveTargetAtTheAttackRange) {
  struct Case {
    std::optional<float> range;
    float stopDistance;
  };
  // The expected distances agree with 95% of the range, with the range held between 1 and 20. So
  // 30 counts as 20 and gives 19, 8 gives 7.6, and 0.4 counts as 1 and gives 0.95. With no range
  // at all the lower bound applies as well.
  for (const Case& c : {Case{30.0f, 19.0f}, Case{8.0f, 7.6f}, Case{0.4f, 0.95f}, Case{std::nullopt, 0.95f}}) {
    SCOPED_TRACE(c.range ? std::to_string(*c.range) : "no range");
    Unit* walker = engine::Templates::Instantiate(kWalker)->GetComponent<Unit>();
    UnitData data;
    if (c.range) data.attributeList.push_back({kAttackRange, 0.0f, 100.0f, *c.range});
    walker->BeginPlay(data, 1);
    Unit_Enemy* enemy = SpawnEnemy(10);
    UpdateEnemyRoutine* targeting = walker->GetComponent<UpdateEnemyRoutine>();
    // The event is raised by hand, so the test depends on how the unit reacts to a choice and not
    // on how the routine makes one.
    targeting->e_onEnemyUpdate.Raise(enemy);
    EXPECT_EQ(walker->CurrentEnemyUnit(), enemy);
    const UnitMove* mover = walker->GetComponent<UnitMove>();
    EXPECT_EQ(mover->MoveTarget(), &enemy->Owner());
    EXPECT_FLOAT_EQ(mover->StopDistance(), c.stopDistance);
    targeting->e_onEnemyUpdate.Raise(nullptr);
    EXPECT_EQ(walker->CurrentEnemyUnit(), nullptr);
    EXPECT_EQ(mover->MoveTarget(), &enemy->Owner()) << "no enemy leaves the move target as it was";
  }
}

TEST_F(UnitTest, AListenerStartsFromThePresentValuesAndFollowsTheChanges) {
  Unit_Enemy* enemy = SpawnEnemy(40);
  HealthListener* listener = enemy->Owner().AddComponent<HealthListener>();
  // The enemy was spawned with HEALTH alone, so the second id stands for an attribute that its set
  // does not hold.
  listener->m_attributesOfInterest = {kHealth, kAttackRange};
  listener->BeginPlay(enemy->Attributes());
  // The starting reports carry a change of 0, which tells them apart from the report of a real
  // change such as the hit below.
  EXPECT_THAT(listener->m_reports, ElementsAre("1: 40 by 0", "5: 0 by 0")) << "an attribute the set lacks reads zero";
  Hit(*enemy, 15);
  EXPECT_THAT(listener->m_reports.back(), "1: 25 by -15");
  listener->EndPlay();
  Hit(*enemy, 5);
  // Two starting reports and one for the first hit make three. The second hit comes after EndPlay
  // and adds none.
  EXPECT_EQ(listener->m_reports.size(), 3u);
}

TEST_F(UnitTest, ANewVisualReplacesTheOldOneAndAnObjectWithoutAVisualLeavesNone) {
  Unit_Enemy* enemy = SpawnEnemy(10, std::string(kVisual));
  EXPECT_THAT(RecordingVisual::s_calls, ElementsAre("Visual begun for Unit_Enemy"));
  EXPECT_NE(enemy->CurrentVisual(), nullptr);
  // Added after the spawn, so the enemy began play without a blink and "blink begun" appears only
  // once the stage calls below have run.
  RecordingBlink* blink = enemy->Owner().AddComponent<RecordingBlink>();
  enemy->m_blinkOnAttributeChange = InterfaceRef<IHitBlink>(blink);
  // Both references name the same component, yet the lists below expect one "blink begun" and one
  // "blink ended": it must not be begun or ended twice.
  enemy->m_blinkComponent = InterfaceRef<IHitBlink>(blink);

  // Kept as a reference rather than a pointer, so it can be asked after the frame whether the old
  // object is gone.
  const engine::Ref<engine::SceneObject> first = enemy->m_visualParent->Child(0);
  enemy->RefreshVisual(kVisual);
  Frame();
  EXPECT_FALSE(first);
  EXPECT_EQ(enemy->m_visualParent->ChildCount(), 1u);
  enemy->OnStagePreBegin();
  enemy->OnStageBegin();
  // The old visual has to end before the new one begins. A refresh with the same address still
  // makes a new object.
  EXPECT_THAT(RecordingVisual::s_calls, ElementsAre("Visual begun for Unit_Enemy", "Visual ended", "Visual begun for Unit_Enemy",
                                                    "blink begun", "walk", "idle"));

  RecordingVisual::s_calls.clear();
  enemy->RefreshVisual(kPlain);
  enemy->RefreshVisual("");
  Frame();
  // The plain object has no visual component, so nothing is begun for it, and the old visual is
  // ended only once over the two refreshes.
  EXPECT_THAT(RecordingVisual::s_calls, ElementsAre("Visual ended"));
  EXPECT_EQ(enemy->CurrentVisual(), nullptr);
  EXPECT_EQ(enemy->m_visualParent->ChildCount(), 1u) << "only the plain object stays";
  enemy->EndPlay(true);
  // Without a current visual, ending play adds only the blink's entry.
  EXPECT_THAT(RecordingVisual::s_calls, ElementsAre("Visual ended", "blink ended"));
}

TEST_F(UnitTest, ATriggerOfAnEnemyTeamHandsItsDamageToTheUnit) {
  struct Case {
    ETeam shooter;
    const char* left;
  };
  // Both shots carry a delta of -3. The player's takes the enemy from 10 to 7, while one from the
  // enemy's own team leaves it at 10.
  for (const Case& c : {Case{ETeam::PLAYER, "7"}, Case{ETeam::ENEMY, "10"}}) {
    SCOPED_TRACE(static_cast<int>(c.shooter));
    Unit_Enemy* enemy = SpawnEnemy(10);
    enemy->OnStageBegin();
    engine::SceneObject* shot = engine::SceneObject::Create("Shot");
    // Placed so that its small circle overlaps the enemy, which was spawned without a position of
    // its own.
    shot->GetTransform().SetPosition({0.0f, 0.5f, 0.0f});
    shot->AddComponent<engine::CircleCollider2D>()->SetRadius(0.1f);
    shot->AddComponent<Ferrule::TeamTag>()->teamId = static_cast<int>(c.shooter);
    shot->AddComponent<DeltaHealth>()->delta = -3;
    // The contact is found while a frame runs. Here Health is not called directly, unlike in Hit.
    Frame();
    EXPECT_EQ(enemy->Attributes()->GetBigAttributeValue(kHealth).get_str(), c.left);
    // Both objects go, and a frame passes, before the next case, so that an old shot cannot touch
    // the next enemy.
    engine::Destroy(shot);
    engine::Destroy(&enemy->Owner());
    Frame();
  }
}

}  // namespace
}  // namespace game
