/*
 * Runs the small components in a test scene: each scene test builds objects, advances frames of a
 * chosen length and reads back label text, rotation, ignored pairs or the active state. Components
 * that act on creation, start or enabling need their fields filled first, so those are set inside
 * BuildObject or while the object is inactive.
 */
#include <gtest/gtest.h>

#include "framework/components/destroy_or_disable_after_play.h"
#include "framework/components/fps_display.h"
#include "framework/components/ignore_collisions_2d.h"
#include "platform/engine/physics/physics_world.h"
#include "framework/components/rotate.h"
#include "framework/testing/scripted_random.h"
#include "platform/engine/testing/runtime_fixture.h"
#include "platform/engine/time/time.h"

namespace Ferrule {
namespace {

class SmallComponentsTest : public engine::testing::RuntimeTest {};

TEST_F(SmallComponentsTest, FpsColoursByRate) {
  const engine::Color red{1, 0, 0, 1}, yellow{1, 235.0f / 255.0f, 4.0f / 255.0f, 1}, green{0, 1, 0, 1};
  struct Case {
    int fps;
    engine::Color colour;
  };
  // The cases sit on both sides of each colour change: 14 against 15 and 24 against 25.
  for (const Case& c : {Case{14, red}, Case{15, yellow}, Case{24, yellow}, Case{25, green}}) {
    EXPECT_EQ(FPSDisplay::ColorFor(c.fps), c.colour) << c.fps;
  }
}

TEST_F(SmallComponentsTest, FpsShowsTheRateOfTheMeasuredFrames) {
  engine::SceneObject* object = engine::SceneObject::Create("fps");
  engine::Label* label = object->AddComponent<engine::Label>();
  FPSDisplay* display = object->AddComponent<FPSDisplay>();
  // 0.0625 is exact in binary, so eight frames add up to exactly 0.5 and no rounding can shift the
  // measurement by a frame.
  Frames(8, 0.0625);  // 8 frames measured over 0.5 s
  EXPECT_EQ(label->Text(), "");
  // The total is no longer below the interval, so this Update divides 8 frames by 0.5 s and gets
  // 16.
  Frame(0.0625);  // the measuring frame
  EXPECT_EQ(label->Text(), "16 FPS");
  EXPECT_EQ(label->GetColor(), FPSDisplay::ColorFor(16));
  display->MeasureInterval = 0.0f;
  // The totals were cleared by the last measurement, so 0 < 0 fails and this frame measures at
  // once with no elapsed time.
  Frame(0.0625);
  EXPECT_EQ(label->Text(), "0 FPS") << "nothing measured: no division by zero";
}

TEST_F(SmallComponentsTest, RotateTurnsOnTheChosenClock) {
  engine::SceneObject* still = engine::SceneObject::Create("still");
  Rotate* idle = still->AddComponent<Rotate>();
  engine::SceneObject* spinner = engine::SceneObject::Create("spinner");
  Rotate* rotate = spinner->AddComponent<Rotate>();
  rotate->RotateSpeed = {0.0f, 0.0f, 90.0f};
  rotate->ignoreTimescale = true;
  engine::Time::SetTimeScale(0.0f);
  // Four frames of 0.25 s at 90 degrees per second make 90 degrees, although the time scale is 0.
  Frames(4, 0.25);
  engine::Time::SetTimeScale(1.0f);
  EXPECT_FALSE(idle->Enabled()) << "a zero speed switches itself off";
  EXPECT_FLOAT_EQ(spinner->GetTransform().Rotation(), 90.0f) << "real time turns it while the game stands still";
  rotate->ignoreTimescale = false;
  engine::Time::SetTimeScale(0.0f);
  // On the scaled clock the same four frames have a delta of 0, so the angle must stay where it
  // was.
  Frames(4, 0.25);
  engine::Time::SetTimeScale(1.0f);
  EXPECT_FLOAT_EQ(spinner->GetTransform().Rotation(), 90.0f);
}

TEST_F(SmallComponentsTest, RotateOnStartDrawsEachAxisInOrder) {
  testing::ScriptedRandom random{0.5f, 0.0f, 1.0f};
  engine::SceneObject* object = engine::SceneObject::Create("turned");
  engine::BuildObject("turned", [&](engine::SceneObject& a_root) {
    RotateOnStart* turn = a_root.AddComponent<RotateOnStart>();
    turn->bRandomBetween = true;
    turn->bUseNegativesInRandom = true;
    turn->Angles = {10.0f, 20.0f, 30.0f};
    turn->Random = &random;
    object = &a_root;
  });
  Frame();
  ASSERT_EQ(random.Draws().size(), 3u);
  // The second draw belongs to y, whose limit is 20; a lower end of -20 shows both the order of
  // the axes and the use of negatives.
  EXPECT_EQ(random.Draws()[1].min, -20.0);
  // The last scripted value, 1.0, lands on the upper end of z's range of -30 to 30, and only z
  // turns the object.
  EXPECT_FLOAT_EQ(object->GetTransform().Rotation(), 30.0f);
}

TEST_F(SmallComponentsTest, IgnoreCollisionsPairsEveryTwoColliders) {
  std::vector<engine::Collider2D*> colliders;
  for (const char* name : {"a", "b", "c"}) {
    colliders.push_back(engine::SceneObject::Create(name)->AddComponent<engine::BoxCollider2D>());
  }
  engine::Collider2D* outsider = engine::SceneObject::Create("d")->AddComponent<engine::BoxCollider2D>();
  engine::BuildObject("ignorer", [&](engine::SceneObject& a_root) {
    IgnoreCollisions2D* ignore = a_root.AddComponent<IgnoreCollisions2D>();
    for (engine::Collider2D* collider : colliders) ignore->IgnoreUs.emplace_back(collider);
  });
  for (std::size_t i = 0; i < colliders.size(); ++i) {
    for (std::size_t j = i + 1; j < colliders.size(); ++j) {
      EXPECT_TRUE(engine::Physics2D::GetIgnoreCollision(colliders[i], colliders[j])) << i << " " << j;
    }
  }
  // The outsider is not in the list, so its contacts must stay untouched.
  EXPECT_FALSE(engine::Physics2D::GetIgnoreCollision(colliders[0], outsider));
}

TEST_F(SmallComponentsTest, EffectEndsItsObjectOnlyWhileEnabled) {
  engine::SceneObject* object = engine::SceneObject::Create("effect");
  engine::TimedEffect* effect = object->AddComponent<engine::TimedEffect>();
  // At double speed the 1 s effect lasts 0.5 s; with the delay of 0.25 s the object ends after
  // 0.75 s, or three frames.
  effect->SetDuration(1.0f);
  effect->SetSimulationSpeed(2.0f);
  DestroyOrDisableAfterPlay* after = nullptr;
  object->SetActive(false);
  after = object->AddComponent<DestroyOrDisableAfterPlay>();
  after->PS = effect;
  after->Delay = 0.25f;
  object->SetActive(true);  // scheduled for 0.5 + 0.25 s
  Frames(2, 0.25);
  object->SetActive(false);  // disabled before its time: cancelled
  // Two seconds pass here, well beyond 0.75 s, so a schedule that survived the disabling would
  // have come due.
  Frames(8, 0.25);
  object->SetActive(true);
  Frames(2, 0.25);
  EXPECT_TRUE(object->ActiveSelf()) << "enabled again, it waits the whole time afresh";
  Frame(0.25);
  EXPECT_FALSE(object->ActiveSelf());

  after->bDestroy = true;
  // The raw pointer must not be used once the object is destroyed; the reference can still be
  // asked whether it is alive.
  const engine::Ref<engine::SceneObject> ref(object);
  object->SetActive(true);
  Frames(4, 0.25);
  EXPECT_FALSE(ref) << "with bDestroy the object goes";
}

}  // namespace
}  // namespace Ferrule
