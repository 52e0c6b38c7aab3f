/*
 * Checks the timing rules of Later by stepping frames by hand: real seconds, a later frame, and
 * the guard. Each test schedules calls, advances the frames and looks at what ran and what is
 * still pending.
 */
#include "platform/services/common/later.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/testing/runtime_fixture.h"
#include "platform/engine/time/time.h"

namespace services {
namespace {

class LaterTest : public engine::testing::RuntimeTest {};

TEST_F(LaterTest, AnswersComeAfterTheirRealSecondsInALaterFrame) {
  engine::Time::SetTimeScale(0.0f);  // real time, whatever the game's time scale
  std::vector<int> ran;
  Later(0.0, [&] { ran.push_back(0); });
  Later(0.5, [&] { ran.push_back(5); });
  Later(-1.0, [&] { ran.push_back(-1); });
  EXPECT_TRUE(ran.empty()) << "never inside the caller";
  Frame(0.1);
  EXPECT_EQ(ran, (std::vector<int>{0, -1}));
  Frames(3, 0.1);
  // Four frames make 0.4 seconds, still short of 0.5; the fifth frame brings the last answer.
  EXPECT_EQ(ran.size(), 2u);
  Frame(0.1);
  EXPECT_EQ(ran, (std::vector<int>{0, -1, 5}));
  EXPECT_EQ(PendingLaterCount(), 0u);
}

TEST_F(LaterTest, ACallScheduledByACallWaitsForTheNextFrame) {
  int depth = 0;
  Later(0.0, [&] {
    depth = 1;
    Later(0.0, [&] { depth = 2; });
  });
  // The inner call is added while this frame's calls are running, so it is left for the next
  // frame.
  Frame();
  EXPECT_EQ(depth, 1);
  Frame();
  EXPECT_EQ(depth, 2);
}

TEST_F(LaterTest, AGuardedCallIsDroppedOnceItsGuardHasGone) {
  auto guard = std::make_shared<int>(0);
  bool ran = false;
  Later(0.2, [&] { ran = true; }, guard);
  EXPECT_EQ(PendingLaterCount(), 1u);
  guard.reset();
  // An expired guard takes the call out of the count at once, before a frame has removed its
  // entry.
  EXPECT_EQ(PendingLaterCount(), 0u);
  Frames(5, 0.1);
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace services
