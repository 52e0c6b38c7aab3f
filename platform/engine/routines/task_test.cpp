/*
 * Tests tasks by completing a source, running frames and comparing what ran, in which order and
 * with which ending. Where several endings or phases share a rule, a table of cases runs through
 * one loop that builds fresh objects and destroys its host or owner before the next case. Errors
 * are checked through the fixture's log, since an unread fault shows up nowhere else. The shutdown
 * test at the end manages its own runtime, because it has to outlive it.
 */
#include "platform/engine/routines/task.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/routines/cancellation.h"
#include "platform/engine/routines/routine.h"
#include "platform/engine/testing/hook_host.h"
#include "platform/engine/testing/runtime_fixture.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

using Host = testing::HookHost;

class TaskTest : public testing::RuntimeTest {
 protected:
  // The scene object holds the component, so tests end a host by destroying its Owner() and must
  // not use the reference afterwards.
  Host& MakeHost(const std::string& a_name = "host", SceneObject* a_parent = nullptr) {
    return *SceneObject::Create(a_name, a_parent)->AddComponent<Host>();
  }
};

// --- where continuations run -------------------------------------------------------------

TEST_F(TaskTest, ContinuationsRunAtTheNextFrameStartAndNeverInsideTheCompleter) {
  enum class CompleteIn { BetweenFrames, Update, LateUpdate, PostedWork };
  struct Case {
    const char* name;
    CompleteIn in;
    Lines expected;
  };
  // The frame start phase runs before Update. Completing in Update of frame 0 therefore misses
  // that phase, and the continuation waits for f1; completing from posted work happens inside the
  // phase, so the continuation still runs in f0, ahead of the update.
  const Case cases[] = {
      {"completed between frames", CompleteIn::BetweenFrames,
       {"f0:completed", "f0:continuation", "f0:update", "f1:update"}},
      {"completed in Update", CompleteIn::Update, {"f0:update", "f0:completed", "f1:continuation", "f1:update"}},
      {"completed in LateUpdate", CompleteIn::LateUpdate,
       {"f0:update", "f0:completed", "f1:continuation", "f1:update"}},
      {"completed by work of the frame start", CompleteIn::PostedWork,
       {"f0:completed", "f0:continuation", "f0:update", "f1:update"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lines log;
    Host& host = MakeHost();
    Frame();
    // Read after a warm-up frame and subtracted from later counts, so each case starts at f0
    // however many frames earlier cases used. A completion between frames carries the number of
    // the frame that follows, which is why both are f0 in the first case.
    const std::int64_t shift = Time::FrameCount();
    auto tag = [&](const std::string& a_what) {
      log.push_back("f" + std::to_string(Time::FrameCount() - shift) + ":" + a_what);
    };
    TaskSource<int> source;
    // Capturing locals by reference is fine here because the two frames below run the continuation
    // before this iteration ends.
    source.GetTask().OnCompleted([&](const Task<int>& a_task) {
      EXPECT_TRUE(runtime().InFrame());
      EXPECT_EQ(a_task.Result(), 5);
      tag("continuation");
    });
    auto complete = [&] {
      // The host's callbacks run in both frames; without this check the second one would add
      // another "completed" line in f1.
      if (source.IsDone()) return;
      source.TrySetResult(5);
      tag("completed");  // nothing ran inside the call that completed it
    };
    host.onUpdate = [&] {
      if (Time::FrameCount() - shift < 2) tag("update");
      if (c.in == CompleteIn::Update) complete();
    };
    host.onLate = [&] {
      if (c.in == CompleteIn::LateUpdate) complete();
    };
    if (c.in == CompleteIn::BetweenFrames) complete();
    if (c.in == CompleteIn::PostedWork) runtime().Post(complete);
    Frames(2);
    EXPECT_EQ(log, c.expected);
    // Destroyed at once, since the host's callbacks refer to locals of this iteration and must not
    // run in the next case's frames.
    Destroy(&host.Owner(), true);
  }
}

// Counts the awaits passed in o_steps, so the caller can see how far the coroutine got. Reading
// copies the value out and leaves it in the task, so a second await yields it again: 3 + 3 = 6.
Task<int> AwaitTwice(Task<int> a_task, int* o_steps) {
  const int first = co_await a_task;
  ++*o_steps;
  const int second = co_await a_task;
  ++*o_steps;
  co_return first + second;
}

// No frame runs in this test, so anything that had been posted instead of run at once would leave
// the counters short.
TEST_F(TaskTest, ADoneTaskIsReadAtOnce) {
  const Task<int> done = Task<int>::FromResult(3);
  int calls = 0;
  done.OnCompleted([&](const Task<int>&) { ++calls; });
  EXPECT_EQ(calls, 1) << "attaching to a done task runs the callback inside the call";
  int steps = 0;
  const Task<int> sum = AwaitTwice(done, &steps);
  EXPECT_EQ(steps, 2) << "awaiting a done task does not suspend";
  EXPECT_EQ(sum.Result(), 6);
}

// --- how a task ends -----------------------------------------------------------------------

Task<int> PlusOne(Task<int> a_input) {
  // When the input did not succeed, this await throws. The exception skips the co_return and
  // reaches the promise, which cancels the returned task for TaskCancelled and faults it with the
  // same exception otherwise.
  const int value = co_await a_input;
  co_return value + 1;
}

TEST_F(TaskTest, ATaskCoroutinePassesOnHowItsInputEnded) {
  struct Case {
    const char* name;
    // Takes the optional rather than the source, so that a case can also end the task by dropping
    // the only copy of the source.
    std::function<void(std::optional<TaskSource<int>>&)> end;
    TaskStatus status;
    std::string error;  // what reading the result throws
  };
  const Case cases[] = {
      {"a result", [](auto& s) { s->TrySetResult(41); }, TaskStatus::Succeeded, ""},
      {"cancelled", [](auto& s) { s->TrySetCancelled(); }, TaskStatus::Cancelled, "The task was cancelled."},
      {"an exception", [](auto& s) { s->TrySetException(std::make_exception_ptr(std::runtime_error("bad"))); },
       TaskStatus::Faulted, "bad"},
      {"the source dropped without a result", [](auto& s) { s.reset(); }, TaskStatus::Cancelled,
       "The task was cancelled."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<TaskSource<int>> source(std::in_place);
    const Task<int> result = PlusOne(source->GetTask());
    EXPECT_EQ(result.Status(), TaskStatus::Pending);
    c.end(source);
    EXPECT_EQ(result.Status(), TaskStatus::Pending) << "the coroutine goes on at the next frame start";
    Frame();
    EXPECT_EQ(result.Status(), c.status);
    if (c.error.empty()) {
      // The source set 41 and PlusOne added one.
      EXPECT_EQ(result.Result(), 42);
    } else {
      try {
        result.Result();
        ADD_FAILURE() << "reading the result did not throw";
      } catch (const std::exception& a_error) {
        EXPECT_EQ(std::string(a_error.what()), c.error);
      }
    }
  }
  // The faulted case involves two tasks: the await read the input's error and Result() read the
  // output's. Their states are gone by now, so an unread fault would already have been logged.
  EXPECT_TRUE(m_log.Errors().empty()) << "every fault was read";
}

TEST_F(TaskTest, ASecondCompletionChangesNothing) {
  TaskSource<int> source;
  EXPECT_TRUE(source.TrySetCancelled());
  EXPECT_FALSE(source.TrySetResult(1));
  EXPECT_FALSE(source.TrySetException(std::make_exception_ptr(std::runtime_error("late"))));
  EXPECT_TRUE(source.GetTask().IsCancelled());
  // The temporary source lives until the whole expression ends, so the task is still pending when
  // it is read. Had the source gone first, the task would be cancelled and throw TaskCancelled
  // instead.
  EXPECT_THROW(TaskSource<int>().GetTask().Result(), std::logic_error) << "a pending task has no result yet";
}

TEST_F(TaskTest, AFaultThatNothingReadIsLogged) {
  {
    // The log entry is written when a task's state is destroyed, so the sources sit in a block
    // that closes before the check. Three faults go in and one is logged: asking for the exception
    // marks the second as read, and the reported flag does so for the third.
    TaskSource<> unread;
    unread.TrySetException(std::make_exception_ptr(std::runtime_error("lost")));
    TaskSource<> read;
    read.TrySetException(std::make_exception_ptr(std::runtime_error("seen")));
    EXPECT_TRUE(read.GetTask().Exception() != nullptr);
    TaskSource<> reported;
    reported.TrySetException(std::make_exception_ptr(std::runtime_error("told")), true);
  }
  EXPECT_EQ(m_log.Errors(), Lines{"A task failed and nothing read its error: lost"});
}

// --- routines waiting for tasks ------------------------------------------------------------

Routine AwaitInRoutine(Task<int> a_task, Lines* o_log) {
  // A cancelled or faulted task throws here, so the line below is skipped and the routine ends.
  const int value = co_await a_task;
  o_log->push_back("got " + std::to_string(value));
}

TEST_F(TaskTest, ARoutineWaitingForATaskResumesInTheRoutinesPhase) {
  struct Case {
    const char* name;
    std::function<void(TaskSource<int>&)> end;
    Lines log;
    Lines errors;
  };
  // The position of "got 7" is the point: a routine resumes between Update and LateUpdate, while a
  // task coroutine would have gone on at the frame start, before "update".
  const Case cases[] = {
      {"a result", [](auto& s) { s.TrySetResult(7); }, {"update", "got 7", "late"}, {}},
      {"cancelled: the routine ends quietly", [](auto& s) { s.TrySetCancelled(); }, {"update", "late"}, {}},
      {"an exception: the routine ends with an error",
       [](auto& s) { s.TrySetException(std::make_exception_ptr(std::runtime_error("bad"))); },
       {"update", "late"},
       {"A routine ended with an error: bad"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The faulted case leaves an error in the log, and each case compares the whole list.
    m_log.Clear();
    Lines log;
    Host& host = MakeHost();
    TaskSource<int> source;
    const RoutineHandle handle = host.StartRoutine(AwaitInRoutine(source.GetTask(), &log));
    // Two frames with the task pending show that the routine keeps waiting. The logging callbacks
    // are attached only afterwards, so the log covers just the frame in which the routine resumes.
    Frames(2);
    EXPECT_TRUE(handle.IsRunning());
    host.onUpdate = [&] { log.push_back("update"); };
    host.onLate = [&] { log.push_back("late"); };
    c.end(source);
    Frame();
    EXPECT_EQ(log, c.log);
    EXPECT_TRUE(handle.IsFinished());
    EXPECT_EQ(m_log.Errors(), c.errors);
    Destroy(&host.Owner(), true);
  }
}

// --- cancellation --------------------------------------------------------------------------

TEST_F(TaskTest, ACancellationSourceRunsEachCallbackOnceInOrder) {
  CancellationSource source;
  const CancellationToken token = source.Token();
  Lines log;
  CancellationRegistration first = token.OnCancelled([&] { log.push_back("first"); });
  CancellationRegistration dropped = token.OnCancelled([&] { log.push_back("dropped"); });
  CancellationRegistration second = token.OnCancelled([&] { log.push_back("second"); });
  // Withdraws this callback alone; the ones registered before and after it still run, in their
  // order.
  dropped.Release();
  EXPECT_FALSE(token.IsCancelled());
  source.Cancel();
  source.Cancel();
  EXPECT_TRUE(token.IsCancelled());
  EXPECT_EQ(log, (Lines{"first", "second"}));
  CancellationRegistration late = token.OnCancelled([&] { log.push_back("late"); });
  EXPECT_EQ(log.back(), "late") << "a callback on a cancelled token runs at once";
  EXPECT_FALSE(CancellationToken().CanBeCancelled());
}

TEST_F(TaskTest, ALifetimeTokenIsCancelledWhenItsOwnerIsDestroyed) {
  enum class Ends { AtOnce, AtTheEndOfTheFrame, Never };
  struct Case {
    const char* name;
    bool objectToken;  // the token follows the object rather than the component
    std::function<void(Host&)> destroy;
    // When the token is expected to be cancelled: inside the Destroy call, by the end of the next
    // frame, or not at all because the token's owner survives.
    Ends ends;
  };
  const Case cases[] = {
      {"component destroyed", false, [](Host& h) { Destroy(&h); }, Ends::AtTheEndOfTheFrame},
      {"its object destroyed", false, [](Host& h) { Destroy(&h.Owner()); }, Ends::AtTheEndOfTheFrame},
      {"the parent of its object destroyed at once", false, [](Host& h) { Destroy(h.Owner().Parent(), true); },
       Ends::AtOnce},
      {"an object's token, the object destroyed", true, [](Host& h) { Destroy(&h.Owner()); },
       Ends::AtTheEndOfTheFrame},
      {"an object's token, only a component of it destroyed", true, [](Host& h) { Destroy(&h); }, Ends::Never},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* parent = SceneObject::Create("parent");
    // Tells at the end of the case whether the parent still exists, which the raw pointer cannot;
    // one case destroys it.
    const Ref<SceneObject> parentRef = parent;
    Host& owner = MakeHost("owner", parent);
    // The cast gives both branches a common type, as pointers to SceneObject and Host do not
    // convert to each other.
    const Object* tokenOwner = c.objectToken ? static_cast<const Object*>(&owner.Owner()) : &owner;
    const CancellationToken token = CancellationToken::ForLifetimeOf(tokenOwner);
    TaskSource<int> source(token);
    const Task<int> task = source.GetTask();
    Frame();
    EXPECT_FALSE(token.IsCancelled());
    c.destroy(owner);
    // Checked before a frame runs: a plain Destroy has only been requested so far, while the one
    // passing true has already cancelled the token.
    EXPECT_EQ(token.IsCancelled(), c.ends == Ends::AtOnce);
    Frame();
    EXPECT_EQ(token.IsCancelled(), c.ends != Ends::Never);
    // The token's callback cancels the task directly, so its status changes together with the
    // token's; only continuations would wait for a frame start.
    EXPECT_EQ(task.IsCancelled(), c.ends != Ends::Never);
    EXPECT_EQ(source.TrySetResult(1), c.ends == Ends::Never) << "a result after the owner died is refused";
    if (parentRef) Destroy(parent, true);
  }
  Host& gone = MakeHost("gone");
  const CancellationToken first = CancellationToken::ForLifetimeOf(&gone);
  const CancellationToken second = CancellationToken::ForLifetimeOf(&gone);
  Destroy(&gone, true);
  EXPECT_TRUE(first.IsCancelled());
  EXPECT_TRUE(second.IsCancelled()) << "every token of one owner ends with it";
}

Task<> WaitsForever(Task<int> a_task, bool* o_cancelled, int* o_frames) {
  // Goes up on entry and down at the end, so a frame destroyed while suspended would leave the
  // count at 1. That separates a coroutine that saw the cancellation and finished from one that
  // was merely freed.
  ++*o_frames;
  try {
    co_await a_task;
  } catch (const TaskCancelled&) {
    *o_cancelled = true;
  }
  --*o_frames;
}

TEST(TaskShutdownTest, CoroutinesWaitingWhenTheRuntimeEndsSeeACancellation) {
  bool ownedCancelled = false;
  int ownedFrames = 0;
  bool outlivingCancelled = false;
  int outlivingFrames = 0;
  // Declared outside the block so that its task is still pending once the runtime has gone.
  std::optional<TaskSource<int>> outliving(std::in_place);
  {
    Runtime runtime;
    Host* owner = SceneObject::Create("owner")->AddComponent<Host>();
    TaskSource<int> owned(CancellationToken::ForLifetimeOf(owner));
    // The returned task is dropped on purpose of the test's setup only: the suspended frame is
    // held by the continuation stored in the awaited task, not by the Task<> it returned.
    WaitsForever(owned.GetTask(), &ownedCancelled, &ownedFrames);
    WaitsForever(outliving->GetTask(), &outlivingCancelled, &outlivingFrames);
    runtime.RunFrames(2, 0.1);
    EXPECT_EQ(ownedFrames + outlivingFrames, 2);
  }
  EXPECT_TRUE(ownedCancelled) << "its owner ended with the runtime";
  EXPECT_EQ(ownedFrames, 0) << "the coroutine ran to its end";
  // The continuation sits in the state that the source keeps alive, so the end of the runtime
  // neither resumes nor destroys this frame.
  EXPECT_EQ(outlivingFrames, 1) << "its source is still held";
  outliving.reset();  // with no runtime left, the continuation runs inside this call
  EXPECT_TRUE(outlivingCancelled);
  EXPECT_EQ(outlivingFrames, 0);
}

}  // namespace
}  // namespace engine
