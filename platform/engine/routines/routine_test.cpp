/*
 * Tests when routines resume, how they stop and how they wait for each other, by running frames
 * one at a time and comparing frame numbers or logged lines. Small coroutines report through a
 * pointer or a log when they resume, and FrameGuard counts the coroutine frames still allocated.
 * The table tests run their cases one after another in one runtime, so frame numbers are taken
 * relative to a start frame and each case destroys its objects before the next begins. The
 * pointers lead to locals of the test, so a routine using them must not run after those locals are
 * gone.
 */
#include "platform/engine/routines/routine.h"

#include <gmock/gmock.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/routines/routine_scheduler.h"
#include "platform/engine/testing/hook_host.h"
#include "platform/engine/testing/runtime_fixture.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

using Host = testing::HookHost;

// Counts the routine frames alive that hold one, so a test sees a frame destroyed.
struct FrameGuard {
  explicit FrameGuard(int* a_alive) : alive(a_alive) { ++*alive; }
  ~FrameGuard() { --*alive; }
  FrameGuard(const FrameGuard&) = delete;
  FrameGuard& operator=(const FrameGuard&) = delete;
  int* alive;
};

// Frame 3 and "late" give "f3:late". The phase table below relies on the leading f and the first
// colon to renumber such lines.
std::string Tag(const std::string& a_what) { return "f" + std::to_string(Time::FrameCount()) + ":" + a_what; }

// Never ends by itself, so the guard goes only when the frame is destroyed from outside. The first
// step is counted inside StartRoutine, before the first wait.
Routine Forever(int* o_alive, int* o_steps) {
  FrameGuard guard(o_alive);
  while (true) {
    ++*o_steps;
    co_await NextFrame();
  }
}

class RoutineTest : public testing::RuntimeTest {
 protected:
  Host& MakeHost(const std::string& a_name = "host", SceneObject* a_parent = nullptr) {
    return *SceneObject::Create(a_name, a_parent)->AddComponent<Host>();
  }
  static std::size_t Running() { return RoutineScheduler::Current().RunningCount(); }
};

// --- time waits ------------------------------------------------------------------------

Routine WaitThenRecord(float a_seconds, bool a_real, std::int64_t* o_frame) {
  if (a_real) {
    co_await WaitForRealSeconds(a_seconds);
  } else {
    co_await WaitForSeconds(a_seconds);
  }
  *o_frame = Time::FrameCount();
}

// Each frame adds 0.1 s times the scale, and the first to do so is the start frame itself. One
// second at scale 1 needs ten frames, the start frame and nine more, hence 9; at scale 2 each adds
// 0.2, five frames are enough and the answer is 4. A zero wait ends in the start frame, because 0
// elapsed already reaches 0.
TEST_F(RoutineTest, TimeWaitsEndInTheFrameTheirTimeIsReached) {
  struct Case {
    const char* name;
    float scale;
    float seconds;
    bool real;
    std::int64_t frame;  // frames after the start in which it resumes; -1: not within 40
  };
  const Case cases[] = {
      {"game time at scale 1", 1.0f, 1.0f, false, 9},
      {"game time at scale 2 runs twice as fast", 2.0f, 1.0f, false, 4},
      {"game time at scale 0.5", 0.5f, 1.0f, false, 19},
      {"game time is held at scale 0", 0.0f, 1.0f, false, -1},
      {"a zero wait ends even at scale 0", 0.0f, 0.0f, false, 0},
      {"real time runs at scale 0", 0.0f, 1.0f, true, 9},
      {"real time ignores scale 2", 2.0f, 1.0f, true, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Time::SetTimeScale(c.scale);
    Host& host = MakeHost();
    const std::int64_t start = Time::FrameCount();
    std::int64_t resumed = -1;
    host.StartRoutine(WaitThenRecord(c.seconds, c.real, &resumed));
    EXPECT_EQ(resumed, -1) << "starting runs only up to the first wait";
    Frames(40, 0.1);
    // -1 is kept as it is: subtracting the start would turn "never resumed" into another number in
    // later cases, where start is above 0.
    EXPECT_EQ(resumed == -1 ? -1 : resumed - start, c.frame);
    Destroy(&host.Owner(), true);
  }
}

TEST_F(RoutineTest, GameTimeWaitGoesOnWhenTheTimeScaleIsRestored) {
  Host& host = MakeHost();
  std::int64_t resumed = -1;
  Time::SetTimeScale(0.0f);
  host.StartRoutine(WaitThenRecord(1.0f, false, &resumed));
  Frames(5, 0.1);
  EXPECT_EQ(resumed, -1);
  Time::SetTimeScale(1.0f);
  Frames(20, 0.1);
  EXPECT_EQ(resumed, 14);  // ten frames of game time after frame 4
}

// --- where in the frame waits resume -----------------------------------------------------

enum class StartAt { BetweenFrames, Update, LateUpdate, RoutinesPass };
enum class Kind { NextFrame, ZeroSeconds, EndOfFrame, TrueCondition, TwoEndOfFrames };

// The line logged after the switch is written in whichever phase resumed the routine, so its place
// among the host's "update" and "late" lines shows the phase.
Routine WaitOnce(Kind a_kind, Lines* o_log) {
  switch (a_kind) {
    case Kind::NextFrame:
      co_await NextFrame();
      break;
    case Kind::ZeroSeconds:
      co_await WaitForSeconds(0.0f);
      break;
    case Kind::EndOfFrame:
      co_await EndOfFrame();
      break;
    case Kind::TrueCondition:
      co_await WaitUntil([] { return true; });
      break;
    case Kind::TwoEndOfFrames:
      co_await EndOfFrame();
      o_log->push_back(Tag("first"));
      co_await EndOfFrame();
      break;
  }
  o_log->push_back(Tag("resumed"));
}

// Starts a routine from inside the Routines pass of the next frame.
Routine StartNextFrame(Host* a_host, Kind a_kind, Lines* o_log) {
  co_await NextFrame();
  a_host->StartRoutine(WaitOnce(a_kind, o_log));
}

// The log order stands for the phases: Routines comes between "update" and "late", and EndOfFrame
// after "late". A zero-second wait begun in Update can thus end in frame 1, while one begun in
// LateUpdate or in the Routines pass itself ends in frame 2.
TEST_F(RoutineTest, WaitsResumeInTheirPhaseAndNeverInThePassThatBeganThem) {
  struct Case {
    const char* name;
    StartAt at;
    Kind kind;
    Lines expected;
  };
  const Case cases[] = {
      {"next frame from Update", StartAt::Update, Kind::NextFrame,
       {"f1:update", "f1:late", "f2:update", "f2:resumed", "f2:late"}},
      {"next frame from between frames", StartAt::BetweenFrames, Kind::NextFrame,
       {"f1:update", "f1:resumed", "f1:late", "f2:update", "f2:late"}},
      {"zero seconds from Update ends after Update", StartAt::Update, Kind::ZeroSeconds,
       {"f1:update", "f1:resumed", "f1:late", "f2:update", "f2:late"}},
      {"zero seconds from LateUpdate waits a frame", StartAt::LateUpdate, Kind::ZeroSeconds,
       {"f1:update", "f1:late", "f2:update", "f2:resumed", "f2:late"}},
      {"end of frame from Update", StartAt::Update, Kind::EndOfFrame,
       {"f1:update", "f1:late", "f1:resumed", "f2:update", "f2:late"}},
      {"end of frame from LateUpdate", StartAt::LateUpdate, Kind::EndOfFrame,
       {"f1:update", "f1:late", "f1:resumed", "f2:update", "f2:late"}},
      {"end of frame begun at the end of a frame", StartAt::BetweenFrames, Kind::TwoEndOfFrames,
       {"f1:update", "f1:late", "f1:first", "f2:update", "f2:late", "f2:resumed"}},
      {"a true condition is tested after Update", StartAt::Update, Kind::TrueCondition,
       {"f1:update", "f1:resumed", "f1:late", "f2:update", "f2:late"}},
      {"zero seconds begun in the Routines pass waits a frame", StartAt::RoutinesPass, Kind::ZeroSeconds,
       {"f1:update", "f1:late", "f2:update", "f2:resumed", "f2:late"}},
      {"a true condition begun in the Routines pass waits a frame", StartAt::RoutinesPass, Kind::TrueCondition,
       {"f1:update", "f1:late", "f2:update", "f2:resumed", "f2:late"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lines log;
    Host& host = MakeHost();
    Frame();  // the host has started; the frames below are 1 and 2
    const std::int64_t first = Time::FrameCount();
    auto startOnce = [&](StartAt a_at) {
      // The host's callbacks run in both frames, but the routine must start once, so only the
      // first frame counts.
      if (c.at == a_at && Time::FrameCount() == first) host.StartRoutine(WaitOnce(c.kind, &log));
    };
    host.onUpdate = [&] {
      log.push_back(Tag("update"));
      startOnce(StartAt::Update);
    };
    host.onLate = [&] {
      log.push_back(Tag("late"));
      startOnce(StartAt::LateUpdate);
    };
    // Started after the warm-up Frame(), when the frame count already names the coming frame, so a
    // NextFrame wait ends in that one, as the f1 in the table says.
    if (c.at == StartAt::BetweenFrames) host.StartRoutine(WaitOnce(c.kind, &log));
    // The helper's own NextFrame wait ends in the pass of the first frame, so the tested routine
    // starts while that pass is walking the records.
    if (c.at == StartAt::RoutinesPass) host.StartRoutine(StartNextFrame(&host, c.kind, &log));
    const std::int64_t shift = first - 1;  // frame numbers of the table start at 1
    Frames(2);
    Lines shifted;
    for (const std::string& line : log) {
      const std::size_t colon = line.find(':');
      // In the second case first is 4 and shift 3, so "f4:update" becomes "f1:update" and can be
      // compared with the table.
      shifted.push_back("f" + std::to_string(std::stoll(line.substr(1, colon - 1)) - shift) + line.substr(colon));
    }
    EXPECT_EQ(shifted, c.expected);
    Destroy(&host.Owner(), true);
  }
}

Routine WaitForFlag(bool a_until, const bool* a_flag, std::int64_t* o_frame) {
  if (a_until) {
    co_await WaitUntil([a_flag] { return *a_flag; });
  } else {
    co_await WaitWhile([a_flag] { return *a_flag; });
  }
  *o_frame = Time::FrameCount();
}

// The flag starts on the value that keeps the wait going and changes in an Update. Update comes
// before the Routines phase, so the routine must see the change in that same frame, not one later.
TEST_F(RoutineTest, ConditionWaitsEndInTheFrameTheConditionTurns) {
  for (const bool until : {true, false}) {
    SCOPED_TRACE(until ? "WaitUntil" : "WaitWhile");
    Host& host = MakeHost();
    bool flag = !until;
    std::int64_t resumed = -1;
    host.StartRoutine(WaitForFlag(until, &flag, &resumed));
    Frames(3);
    EXPECT_EQ(resumed, -1);
    const std::int64_t turn = Time::FrameCount();
    host.onUpdate = [&] { flag = until; };
    Frame();
    EXPECT_EQ(resumed, turn);
    Destroy(&host.Owner(), true);
  }
}

// --- stopping ----------------------------------------------------------------------------

TEST_F(RoutineTest, RoutinesStopWithTheirComponentAndCanStartAgain) {
  struct Case {
    const char* name;
    std::function<void(Host&)> stop;
    std::function<void(Host&)> restore;  // null: the host is gone
    bool atOnce;                          // stopped inside the call, not at the end of the frame
  };
  const Case cases[] = {
      {"component disabled", [](Host& h) { h.SetEnabled(false); }, [](Host& h) { h.SetEnabled(true); }, true},
      {"object deactivated", [](Host& h) { h.Owner().SetActive(false); }, [](Host& h) { h.Owner().SetActive(true); },
       true},
      {"parent deactivated", [](Host& h) { h.Owner().Parent()->SetActive(false); },
       [](Host& h) { h.Owner().Parent()->SetActive(true); }, true},
      {"component destroyed at the end of the frame", [](Host& h) { Destroy(&h); }, nullptr, false},
      {"object destroyed at once", [](Host& h) { Destroy(&h.Owner(), true); }, nullptr, true},
      {"parent destroyed at the end of the frame", [](Host& h) { Destroy(h.Owner().Parent()); }, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* parent = SceneObject::Create("parent");
    const Ref<SceneObject> parentRef = parent;
    Host& host = MakeHost("child", parent);
    Ref<Host> ref = &host;
    int alive = 0;
    int steps = 0;
    RoutineHandle handle = host.StartRoutine(Forever(&alive, &steps));
    Frames(2);
    ASSERT_TRUE(handle.IsRunning());
    c.stop(host);
    // A deferred Destroy leaves the routine running until the end of the frame, so the handle
    // reads finished here only for the cases marked atOnce.
    EXPECT_EQ(handle.IsFinished(), c.atOnce);
    Frame();
    EXPECT_TRUE(handle.IsFinished());
    EXPECT_EQ(alive, 0) << "the coroutine frame is destroyed";
    EXPECT_EQ(Running(), 0u);
    const int stepsAfterStop = steps;
    Frames(2);
    EXPECT_EQ(steps, stepsAfterStop);
    if (c.restore) {
      ASSERT_TRUE(ref);
      c.restore(host);
      handle = host.StartRoutine(Forever(&alive, &steps));
      EXPECT_TRUE(handle.IsRunning()) << "a finished handle does not block a new start";
      EXPECT_EQ(steps, stepsAfterStop + 1);
    } else {
      EXPECT_FALSE(ref);
    }
    // In the cases with a restore this also ends the routine just started again, hence alive is 0
    // below.
    if (parentRef) Destroy(parent, true);
    EXPECT_EQ(alive, 0);
  }
  EXPECT_TRUE(m_log.Errors().empty());
}

// Starts a routine in OnCreate, then deactivates its own object there.
class HidesItselfOnCreate : public Component {
 public:
  int alive = 0;
  int steps = 0;
  int updates = 0;
  RoutineHandle handle;

 protected:
  // The routine takes its first step while the object is still active; the deactivation right
  // after it must keep the second step from ever running.
  void OnCreate() override {
    handle = StartRoutine(Forever(&alive, &steps));
    Owner().SetActive(false);
  }
  void Update() override { ++updates; }
};

// The Routines pass checks the owner before resuming, so a routine whose object has gone inactive
// is finished there at the latest instead of taking a second step.
TEST_F(RoutineTest, ARoutineNeverRunsOnAComponentThatDidNotBecomeLive) {
  auto& component = *SceneObject::Create("hider")->AddComponent<HidesItselfOnCreate>();
  EXPECT_FALSE(component.IsActiveAndEnabled()) << "its object was deactivated in OnCreate";
  Frames(2);
  EXPECT_EQ(component.updates, 0);
  EXPECT_EQ(component.steps, 1) << "only the first step, inside OnCreate";
  EXPECT_TRUE(component.handle.IsFinished());
  EXPECT_EQ(component.alive, 0);
}

// A refused start drops the Routine value. Its coroutine is still at the initial suspend, so the
// body never built the guard and alive stays 0.
TEST_F(RoutineTest, StartingOnAComponentThatIsNotLiveIsRefused) {
  Host& host = MakeHost();
  host.SetEnabled(false);
  int alive = 0;
  int steps = 0;
  const RoutineHandle handle = host.StartRoutine(Forever(&alive, &steps));
  EXPECT_TRUE(handle.IsFinished());
  EXPECT_EQ(steps, 0) << "the body never ran";
  EXPECT_EQ(alive, 0);
  EXPECT_EQ(m_log.Errors(),
            Lines{"A routine cannot start on a component that is disabled, inactive or being destroyed."});
}

// The first wait lets StartRoutine return and fill *a_self; without it the body would pass an
// empty handle to StopRoutine. After the stop the body goes on, and the next co_await is where it
// ends, so "never" is not logged.
Routine StopsItself(Host* a_host, RoutineHandle* a_self, Lines* o_log) {
  co_await NextFrame();
  a_host->StopRoutine(*a_self);
  o_log->push_back(a_self->IsFinished() ? "finished at once" : "still running");
  co_await NextFrame();
  o_log->push_back("never");
}

TEST_F(RoutineTest, StoppingEndsTheRoutineAndDestroysItsFrame) {
  Host& host = MakeHost();
  int alive = 0;
  int steps = 0;
  RoutineHandle first = host.StartRoutine(Forever(&alive, &steps));
  RoutineHandle second = host.StartRoutine(Forever(&alive, &steps));
  EXPECT_EQ(alive, 2);
  host.StopRoutine(first);
  EXPECT_TRUE(first.IsFinished());
  EXPECT_TRUE(second.IsRunning());
  EXPECT_EQ(alive, 1);
  host.StopAllRoutines();
  EXPECT_TRUE(second.IsFinished());
  EXPECT_EQ(alive, 0);

  // A routine that stops itself goes on to its next wait and ends there.
  Lines log;
  RoutineHandle self;
  self = host.StartRoutine(StopsItself(&host, &self, &log));
  Frames(3);
  EXPECT_EQ(log, Lines{"finished at once"});
  EXPECT_EQ(Running(), 0u);

  // Another component's routine is not stopped through this one.
  Host& other = MakeHost("other");
  RoutineHandle foreign = other.StartRoutine(Forever(&alive, &steps));
  host.StopRoutine(foreign);
  EXPECT_TRUE(foreign.IsRunning());
  EXPECT_EQ(m_log.Errors(), Lines{"A routine can only be stopped through the component it runs on."});
  Destroy(&other.Owner(), true);
  EXPECT_EQ(alive, 0);
}

Routine Throws() {
  co_await NextFrame();
  throw std::runtime_error("boom");
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineWithAnError) {
  Host& host = MakeHost();
  const RoutineHandle handle = host.StartRoutine(Throws());
  Frame();
  EXPECT_TRUE(handle.IsFinished());
  EXPECT_EQ(m_log.Errors(), Lines{"A routine ended with an error: boom"});
  EXPECT_EQ(m_log.Entries().back().context, "host");
}

// --- routines waiting for routines -------------------------------------------------------

Routine Frames3() {
  // Started before frame 0, the three waits end in frames 0, 1 and 2, so the routine ends two
  // frames after its start frame.
  for (int i = 0; i < 3; ++i) co_await NextFrame();
}

Routine WaitForHandle(RoutineHandle a_handle, std::int64_t* o_frame) {
  co_await a_handle;
  *o_frame = Time::FrameCount();
}

// The waiter resumes through the wake-up queue, which is worked off in the Routines phase.
// Stopping or deactivating in Update of frame 1 queues it before that phase, giving 1. A deferred
// Destroy takes effect at the end of frame 1, after the phase, so the waiter goes on in frame 2.
TEST_F(RoutineTest, AWaitOnAnotherRoutineEndsWhenThatOneEndsOrStops) {
  struct Case {
    const char* name;
    std::function<void(Host&, RoutineHandle&)> inFrame1;  // run in Update of frame 1
    std::int64_t frame;
  };
  const Case cases[] = {
      {"it ends by itself", nullptr, 2},
      {"it is stopped", [](Host& h, RoutineHandle& r) { h.StopRoutine(r); }, 1},
      {"its component is destroyed", [](Host& h, RoutineHandle&) { Destroy(&h); }, 2},
      {"its object is deactivated", [](Host& h, RoutineHandle&) { h.Owner().SetActive(false); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Host& awaited = MakeHost("awaited");
    Host& waiter = MakeHost("waiter");
    const Ref<SceneObject> awaitedObject = &awaited.Owner();
    const std::int64_t start = Time::FrameCount();
    RoutineHandle other = awaited.StartRoutine(Frames3());
    std::int64_t resumed = -1;
    waiter.StartRoutine(WaitForHandle(other, &resumed));
    waiter.onUpdate = [&] {
      // The frame test makes the action run once; repeated in later frames, it would use awaited
      // after its component was destroyed.
      if (c.inFrame1 && Time::FrameCount() == start + 1) c.inFrame1(awaited, other);
    };
    Frames(4);
    EXPECT_EQ(resumed - start, c.frame);
    Destroy(&waiter.Owner(), true);
    if (awaitedObject) Destroy(awaitedObject.Get(), true);
  }
}

Routine Inner(Lines* o_log, bool a_throw) {
  o_log->push_back(Tag("inner start"));
  co_await NextFrame();
  if (a_throw) throw std::runtime_error("inner failed");
  o_log->push_back(Tag("inner end"));
}

Routine Outer(Lines* o_log, bool a_throw) {
  o_log->push_back(Tag("outer before"));
  try {
    co_await Inner(o_log, a_throw);
  } catch (const std::runtime_error& a_error) {
    o_log->push_back(Tag(std::string("caught ") + a_error.what()));
  }
  o_log->push_back(Tag("outer after"));
}

// The caller goes on in the same frame in which the nested step ends, so "inner end" and "outer
// after" share frame 0. The second run starts in frame 1, where the exception reaches the caller's
// catch and is therefore not logged as an error.
TEST_F(RoutineTest, ANestedRoutineRunsAsAStepOfItsCaller) {
  Host& host = MakeHost();
  Lines log;
  const RoutineHandle handle = host.StartRoutine(Outer(&log, false));
  EXPECT_EQ(log, (Lines{"f0:outer before", "f0:inner start"}));
  Frame();
  EXPECT_EQ(log, (Lines{"f0:outer before", "f0:inner start", "f0:inner end", "f0:outer after"}));
  EXPECT_TRUE(handle.IsFinished());

  log.clear();
  host.StartRoutine(Outer(&log, true));
  Frame();
  EXPECT_EQ(log, (Lines{"f1:outer before", "f1:inner start", "f1:caught inner failed", "f1:outer after"}));
  EXPECT_TRUE(m_log.Errors().empty());
}

Routine NestedForever(int* o_alive, int* o_steps) {
  FrameGuard guard(o_alive);
  co_await Forever(o_alive, o_steps);
}

Routine StartsAndWaits(Host* a_host, int* o_alive, int* o_steps) {
  FrameGuard guard(o_alive);
  co_await a_host->StartRoutine(Forever(o_alive, o_steps));
}

// Each of the two routines holds a guard and waits on a Forever holding another, hence 4 coroutine
// frames. They make only 3 running routines, because the nested Forever belongs to its caller's
// record.
TEST_F(RoutineTest, NestedAndAwaitedRoutinesStopTogether) {
  Host& host = MakeHost();
  int alive = 0;
  int steps = 0;
  host.StartRoutine(NestedForever(&alive, &steps));
  host.StartRoutine(StartsAndWaits(&host, &alive, &steps));
  EXPECT_EQ(alive, 4);
  Frames(2);
  host.SetEnabled(false);
  EXPECT_EQ(alive, 0);
  EXPECT_EQ(Running(), 0u);
  // Finishing the awaited routine queued a wake-up for a waiter that was stopped as well. RunWoken
  // finds that waiter's status gone or finished in these frames and skips it.
  Frames(2);
  EXPECT_TRUE(m_log.Errors().empty());
}

}  // namespace
}  // namespace engine
