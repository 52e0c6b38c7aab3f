/*
 * Checks when delayed calls run, how they are cancelled and what a failing one does, by stepping a
 * test runtime frame by frame. The calls note frame numbers or labels in a local list, which is
 * compared once the frames have passed. Table cases share one runtime, so each cleans up its
 * owners before the next begins.
 */
#include "platform/engine/routines/delayed_calls.h"

#include <gmock/gmock.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/testing/runtime_fixture.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

class Caller : public Component {};

class DelayedCallsTest : public testing::RuntimeTest {
 protected:
  Caller& MakeOwner(const std::string& a_name) { return *SceneObject::Create(a_name)->AddComponent<Caller>(); }
};

TEST_F(DelayedCallsTest, ACallRunsOnceAfterItsSecondsOfGameTime) {
  struct Case {
    const char* name;
    float scale;
    float seconds;
    std::int64_t frame;  // frames after scheduling in which it runs; -1: not within 40
  };
  // The first frame after scheduling is number 0 and already adds its step of 0.1, so 1 second is
  // reached in frame 9. At scale 2 the steps are 0.2 and frame 4 is enough.
  const Case cases[] = {
      {"scale 1", 1.0f, 1.0f, 9},
      {"scale 2", 2.0f, 1.0f, 4},
      {"held at scale 0", 0.0f, 1.0f, -1},
      {"no delay", 1.0f, 0.0f, 0},
      {"a negative delay counts as none", 1.0f, -3.0f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Time::SetTimeScale(c.scale);
    Caller& owner = MakeOwner("owner");
    const std::int64_t start = Time::FrameCount();
    std::vector<std::int64_t> ran;
    const DelayedCall call = DelayedCalls::After(owner, c.seconds, [&] { ran.push_back(Time::FrameCount() - start); });
    EXPECT_TRUE(call.IsPending());
    // Runs well past the longest delay, so a call that ran twice would show in the list.
    Frames(40, 0.1);
    if (c.frame < 0) {
      EXPECT_TRUE(ran.empty());
      EXPECT_TRUE(call.IsPending());
    } else {
      EXPECT_EQ(ran, std::vector<std::int64_t>{c.frame});
      EXPECT_FALSE(call.IsPending());
    }
    // No frame passes before the check below, so the destruction itself has to drop the call; this
    // matters for the case held at scale 0.
    Destroy(&owner.Owner(), true);
    EXPECT_FALSE(call.IsPending()) << "calls die with their owner";
  }
}

TEST_F(DelayedCallsTest, CallsAreCancelledOneByOneOrTogetherAndDieWithTheirOwner) {
  struct Case {
    const char* name;
    std::function<void(Caller&, Caller&, DelayedCall&)> act;
    Lines ran;
  };
  const Case cases[] = {
      {"nothing cancelled", [](Caller&, Caller&, DelayedCall&) {}, {"a1", "b1", "a2"}},
      {"one cancelled", [](Caller&, Caller&, DelayedCall& a1) { EXPECT_TRUE(DelayedCalls::Cancel(a1)); }, {"b1", "a2"}},
      {"all of one owner cancelled", [](Caller& a, Caller&, DelayedCall&) { EXPECT_EQ(DelayedCalls::CancelAll(a), 2u); },
       {"b1"}},
      {"owner destroyed", [](Caller& a, Caller&, DelayedCall&) { Destroy(&a); }, {"b1"}},
      {"owner disabled: its calls still run", [](Caller& a, Caller&, DelayedCall&) { a.SetEnabled(false); },
       {"a1", "b1", "a2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Caller& a = MakeOwner("a");
    Caller& b = MakeOwner("b");
    // One case destroys the component, after which a must not be touched; aRef tells whether it is
    // still there.
    const Ref<Caller> aRef = &a;
    Lines ran;
    // a1 and b1 are due together and run in the order they were scheduled; a2 is due later.
    DelayedCall a1 = DelayedCalls::After(a, 0.5f, [&] { ran.push_back("a1"); });
    DelayedCalls::After(b, 0.5f, [&] { ran.push_back("b1"); });
    DelayedCalls::After(a, 0.7f, [&] { ran.push_back("a2"); });
    // Only 0.1 of the 0.5 seconds has passed, so act meets calls that are counted but not yet due.
    Frame(0.1);
    EXPECT_EQ(DelayedCalls::PendingCount(a), 2u);
    c.act(a, b, a1);
    Frames(10, 0.1);
    EXPECT_EQ(ran, c.ran);
    if (aRef) {
      EXPECT_EQ(DelayedCalls::PendingCount(a), 0u);
    }
    EXPECT_FALSE(DelayedCalls::Cancel(a1)) << "a call that ran or was cancelled is no longer pending";
    if (aRef) Destroy(&a.Owner(), true);
    Destroy(&b.Owner(), true);
  }
}

TEST_F(DelayedCallsTest, ACallScheduledByACallWaitsForALaterFrame) {
  Caller& owner = MakeOwner("owner");
  std::vector<std::int64_t> frames;
  // Copies of this function are scheduled, but they refer back to this local and to frames, so
  // both must outlive the last run.
  std::function<void()> again = [&] {
    frames.push_back(Time::FrameCount());
    if (frames.size() < 3) DelayedCalls::After(owner, 0.0f, again);
  };
  DelayedCalls::After(owner, 0.0f, again);
  // One frame more than the three runs expected, to show that the chain has stopped.
  Frames(4);
  // The first call is scheduled outside a frame and runs in frame 0. The others are scheduled
  // during a pass, so each is held back until the following frame.
  EXPECT_EQ(frames, (std::vector<std::int64_t>{0, 1, 2}));
}

TEST_F(DelayedCallsTest, AFailingCallIsLoggedAndTheOthersStillRun) {
  Caller& owner = MakeOwner("owner");
  Lines ran;
  // Scheduled first, so that the second call proves the pass goes on after the exception.
  DelayedCalls::After(owner, 0.0f, [] { throw std::runtime_error("broken"); });
  DelayedCalls::After(owner, 0.0f, [&] { ran.push_back("second"); });
  Frame();
  EXPECT_EQ(ran, Lines{"second"});
  EXPECT_EQ(m_log.Errors(), Lines{"A delayed call failed: broken"});
  EXPECT_EQ(m_log.Entries().back().context, "owner");
}

}  // namespace
}  // namespace engine
