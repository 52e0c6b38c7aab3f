#include "platform/engine/tween/punch.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct PunchCase {
  int vibrato;
  float elasticity;
  float t;
  float expected;
};

TEST(PunchShapeTest, SwingsOutBackAndSettles) {
  const PunchCase cases[] = {
      // One oscillation: full punch at a quarter, half of it back at three quarters.
      {1, 1.0f, 0.0f, 0.0f},
      {1, 1.0f, 0.25f, 1.0f},
      {1, 1.0f, 0.5f, 0.0f},
      {1, 1.0f, 0.75f, -0.5f},
      {1, 1.0f, 1.0f, 0.0f},
      // No elasticity: the back swing stays at the start.
      {1, 0.0f, 0.75f, 0.0f},
      // Ten oscillations: twenty short half swings, decaying.
      {10, 1.0f, 0.025f, 1.0f},
      {10, 1.0f, 0.075f, -0.95f},
      {10, 1.0f, 0.975f, -0.05f},
      // A vibrato of 0 behaves as 1; out-of-range progress gives no offset.
      {0, 1.0f, 0.25f, 1.0f},
      {1, 1.0f, 1.5f, 0.0f},
  };
  for (const PunchCase& c : cases) {
    EXPECT_NEAR(PunchShape(c.t, c.vibrato, c.elasticity), c.expected, 1e-5f)
        << "vibrato " << c.vibrato << " elasticity " << c.elasticity << " t " << c.t;
  }
}

}  // namespace
}  // namespace engine
