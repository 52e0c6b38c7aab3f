/*
 * Checks UnitMove and FollowTheTarget by running whole frames on real scene objects. MakeMover
 * builds a mover on its own attribute set and logs its flag events as words, and MakeTarget places
 * something to walk to. The tests then compare positions, cached speeds and that log after frames
 * of a fixed length, so the expected steps can be worked out by hand.
 */
#include "game/battle/units/unit_move.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "framework/attributes/attribute_set.h"
#include "game/battle/units/follow_the_target.h"
#include "game/core/constants/constants.h"
#include "platform/engine/testing/runtime_fixture.h"

namespace game {
namespace {

using ::testing::ElementsAre;

constexpr std::int32_t kSpeed = static_cast<std::int32_t>(Constants::EAttributes::SPEED);
constexpr double kFrame = 0.1;

class UnitMoveTest : public engine::testing::RuntimeTest {
 protected:
  UnitMove* MakeMover(float a_speed) {
    engine::SceneObject* object = engine::SceneObject::Create("Mover");
    // The set with its speed must exist before the mover is added, because UnitMove looks it up
    // and reads the speed when it is enabled.
    m_set = object->AddComponent<Ferrule::AttributeSet>();
    m_set->AddAttribute({kSpeed, 0.0f, 100.0f, a_speed});
    UnitMove* mover = object->AddComponent<UnitMove>();
    mover->e_onMoveFlagChange.Add(this, 1, [this](bool a_moving, const engine::Vec3&) { m_flags.push_back(a_moving ? "moving" : "still"); });
    return mover;
  }
  engine::Ref<engine::SceneObject> MakeTarget(engine::Vec3 a_position) {
    engine::SceneObject* target = engine::SceneObject::Create("Target");
    target->GetTransform().SetPosition(a_position);
    return target;
  }

  // Belongs to the mover made last; an earlier mover's set is no longer reachable here.
  Ferrule::AttributeSet* m_set = nullptr;
  std::vector<std::string> m_flags;
};

TEST_F(UnitMoveTest, AMoverStopsWithinItsStopDistanceAndStepsTowardATargetBeyondIt) {
  struct Case {
    float distance;
    bool moves;
  };
  // One case inside the stop distance of 3, one exactly on it, which must not move, and one just
  // beyond.
  for (const Case c : {Case{2.9f, false}, Case{3.0f, false}, Case{3.1f, true}}) {
    SCOPED_TRACE(c.distance);
    UnitMove* mover = MakeMover(2.0f);
    mover->SetTarget(MakeTarget({0.0f, c.distance, 0.0f}), 3.0f);
    Frame(kFrame);
    EXPECT_EQ(mover->IsMoving(), c.moves);
    EXPECT_NEAR(mover->GetTransform().Position().y, c.moves ? 0.2f : 0.0f, 1e-6f) << "speed 2 for 0.1 s";
    engine::Destroy(&mover->Owner());
  }
}

TEST_F(UnitMoveTest, AFrozenAxisDoesNotMove) {
  UnitMove* mover = MakeMover(5.0f);
  mover->m_freezeCoord.x = 1;
  // The target is 5 away, so the direction is (0.6, 0.8), and the full step is 5 × 0.1 = 0.5.
  mover->SetTarget(MakeTarget({3.0f, 4.0f, 0.0f}), 0.0f);
  Frame(kFrame);
  EXPECT_NEAR(mover->MoveOffset().x, 0.0f, 1e-6f);
  EXPECT_NEAR(mover->MoveOffset().y, 0.4f, 1e-6f) << "0.8 of 5 × 0.1: the direction is taken before the freeze";
  EXPECT_NEAR(mover->GetTransform().Position().x, 0.0f, 1e-6f);
}

TEST_F(UnitMoveTest, TheSpeedFollowsTheUnitsSpeedWithinItsBounds) {
  struct Case {
    float speed;
    float used;
  };
  // Below the lower bound, between the two, and above the upper one: 0.1 is raised to 0.5 and 40
  // is cut to 15.
  for (const Case c : {Case{0.1f, 0.5f}, Case{2.0f, 2.0f}, Case{40.0f, 15.0f}}) {
    UnitMove* mover = MakeMover(c.speed);
    EXPECT_FLOAT_EQ(mover->MoveSpeed(), c.used) << c.speed;
  }
  UnitMove* mover = MakeMover(2.0f);
  // No frame runs between the modifier and the check, so the new speed of 2 × 3 must come through
  // the attribute event and not from Update.
  m_set->ApplyAttributeModifier({kSpeed, Ferrule::EModifierType::MULTIPLY, 3.0f});
  EXPECT_FLOAT_EQ(mover->MoveSpeed(), 6.0f);
}

TEST_F(UnitMoveTest, TheMovingFlagIsReportedWhenItChanges) {
  UnitMove* mover = MakeMover(10.0f);
  const engine::Ref<engine::SceneObject> target = MakeTarget({3.0f, 0.0f, 0.0f});
  // The mover has not had an Update yet, so its flag is still false when SetTarget reports it.
  mover->SetTarget(target, 1.0f);
  EXPECT_THAT(m_flags, ElementsAre("still")) << "setting a target reports the present state";
  // Each step is 10 × 0.1 = 1 unit: the distance goes from 3 to 2 and then to 1, where the third
  // frame finds the mover at its stop distance.
  Frames(3, kFrame);  // 3 units in 0.3 s: moving, moving, then within reach
  EXPECT_THAT(m_flags, ElementsAre("still", "moving", "still"));
  // The mover was already still, so losing the target leaves its flag unchanged and adds nothing
  // to the log.
  engine::Destroy(target.Get(), true);
  Frame(kFrame);
  EXPECT_THAT(m_flags, ElementsAre("still", "moving", "still")) << "a target that is gone counts as none";
}

TEST_F(UnitMoveTest, AFollowerKeepsItsOffsetToItsTarget) {
  const engine::Ref<engine::SceneObject> target = MakeTarget({1.0f, 2.0f, 0.0f});
  FollowTheTarget* follower = engine::SceneObject::Create("Follower")->AddComponent<FollowTheTarget>();
  follower->m_offset = {0.5f, -1.0f, 0.0f};
  follower->SetTarget(target);
  Frame();
  // (1, 2) plus the offset (0.5, -1) gives (1.5, 1), reached after a single frame because the
  // follower is placed there and does not walk.
  EXPECT_EQ(follower->GetTransform().Position(), engine::Vec3(1.5f, 1.0f, 0.0f));
  target->GetTransform().SetPosition({-2.0f, 0.0f, 0.0f});
  Frame();
  EXPECT_EQ(follower->GetTransform().Position(), engine::Vec3(-1.5f, -1.0f, 0.0f));
  engine::Destroy(target.Get(), true);
  Frame();
  // With its target destroyed, the follower keeps the last position it was given.
  EXPECT_EQ(follower->GetTransform().Position(), engine::Vec3(-1.5f, -1.0f, 0.0f));
}

}  // namespace
}  // namespace game
