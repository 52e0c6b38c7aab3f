/*
 * Steps objects with a Lifetime through engine frames and watches weak references to see when they
 * end.
 */
#include "framework/effects/lifetime.h"

#include <gtest/gtest.h>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/testing/runtime_fixture.h"

namespace Ferrule {
namespace {

class LifetimeTest : public engine::testing::RuntimeTest {
 protected:
  engine::Ref<engine::SceneObject> Make(float a_lifetime) {
    engine::SceneObject* object = engine::SceneObject::Create("Spark");
    object->AddComponent<Lifetime>()->lifetime = a_lifetime;
    return object;
  }
};

// Three frames make 0.9 seconds and the slowed one 0.975; the last brings 1.05, past the lifetime
// of 1.
TEST_F(LifetimeTest, TheObjectEndsOnceItsGameTimeIsUp) {
  const engine::Ref<engine::SceneObject> spark = Make(1.0f);
  Frames(3, 0.3);
  EXPECT_TRUE(spark);
  engine::Time::SetTimeScale(0.5f);
  Frame(0.15);  // 0.075 s of game time, 0.975 in all
  EXPECT_TRUE(spark);
  Frame(0.15);
  EXPECT_FALSE(spark);
}

TEST_F(LifetimeTest, ALifetimeOfZeroOrLessNeverEnds) {
  const engine::Ref<engine::SceneObject> never = Make(-1.0f);
  const engine::Ref<engine::SceneObject> zero = Make(0.0f);
  Frames(10, 10.0);
  EXPECT_TRUE(never);
  EXPECT_TRUE(zero);
}

// The count restarts at 0, so three more frames reach only 0.9 and the last one 1.1. Without the
// restart the total would pass 1 during the second three.
TEST_F(LifetimeTest, EnablingAgainStartsTheCountAgain) {
  const engine::Ref<engine::SceneObject> spark = Make(1.0f);
  Frames(3, 0.3);
  spark->SetActive(false);
  spark->SetActive(true);
  Frames(3, 0.3);
  EXPECT_TRUE(spark);
  Frame(0.2);
  EXPECT_FALSE(spark);
}

}  // namespace
}  // namespace Ferrule
