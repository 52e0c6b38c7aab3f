/*
 * Checks EvaluateEase in two ways: a table of chosen points with expected values worked out
 * separately, and a sweep over the enum that pins both ends of the curves.
 */
#include "platform/engine/tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

TEST(EaseTest, ValuesAtChosenProgress) {
  const EaseCase cases[] = {
      {Ease::Linear, 0.25f, 0.25f},
      {Ease::InSine, 0.5f, 1.0f - std::cos(0.25f * 3.14159265f)},
      {Ease::OutSine, 0.5f, std::sin(0.25f * 3.14159265f)},
      {Ease::InOutSine, 0.25f, 0.5f * (1.0f - std::cos(0.25f * 3.14159265f))},
      {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
      {Ease::InCirc, 0.5f, 1.0f - std::sqrt(0.75f)},
      // The back eases overshoot: below 0 on the way in, above 1 on the way out.
      {Ease::InBack, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
      {Ease::OutBack, 0.5f, 1.0f + 0.25f * (1.70158f - 2.70158f * 0.5f)},
      // Progress outside [0, 1] is clamped rather than extrapolated.
      {Ease::OutBack, 1.5f, 1.0f},
      {Ease::InQuad, -1.0f, 0.0f},
  };
  for (const EaseCase& c : cases) {
    // The ease is printed as its number because a scoped enum has no stream output of its own.
    EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f) << "ease " << static_cast<int>(c.ease) << " at " << c.t;
  }
}

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
  // The sweep relies on the enumerators being consecutive, with Linear first and InOutBack last;
  // an ease added after InOutBack would not be covered until this bound moves.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBack); ++e) {
    // The tolerance is needed because sine and cosine of a rounded pi do not land exactly on 0 or
    // 1.
    EXPECT_NEAR(EvaluateEase(static_cast<Ease>(e), 0.0f), 0.0f, 1e-6f) << e;
    EXPECT_NEAR(EvaluateEase(static_cast<Ease>(e), 1.0f), 1.0f, 1e-6f) << e;
  }
}

}  // namespace
}  // namespace engine
