/*
 * Checks how templates are placed, when their hooks run, on which frame an asynchronous instance
 * appears and what cancels it. The fixture registers two templates whose roots carry components
 * that log their creation, count live instances or destroy a chosen object. That log, count and
 * target are static and shared by the fixture's tests, so the table-driven cases clean up their
 * objects before the next case starts. Frames are run by hand, which lets a test look at the state
 * between them.
 */
#include "platform/engine/assets/templates.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/assets/async_loads.h"
#include "platform/engine/core/component.h"
#include "platform/engine/routines/routine.h"
#include "platform/engine/testing/hook_host.h"
#include "platform/engine/testing/runtime_fixture.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

constexpr const char* kCoin = "Assets/_OrvaneVisual/Prefabs/Coin.prefab";
constexpr const char* kBomb = "Assets/_OrvaneVisual/Prefabs/Bomb.prefab";

// Put on template roots: tells when it was made and where it was at that moment.
class Probe : public Component {
 public:
  static inline Lines s_log;
  // Changed only by the constructor and destructor and not reset by the fixture, so a check for 0
  // also fails when an earlier tree was left alive.
  static inline int s_alive = 0;
  Probe() { ++s_alive; }
  ~Probe() override { --s_alive; }

 protected:
  // Reads the parent inside the hook, so the logged line shows whether the tree was already in
  // place when the hook ran.
  void OnCreate() override {
    const SceneObject* parent = Owner().Parent();
    s_log.push_back("f" + std::to_string(Time::FrameCount()) + ":create " + Name() + " under " +
                    (parent ? parent->Name() : std::string("top")));
  }
};

// Destroys its target at once when it is made: an owner dying while a template is built.
class Destroyer : public Component {
 public:
  static inline SceneObject* s_target = nullptr;

 protected:
  void OnCreate() override {
    // Destroys in the middle of the new tree's hooks, which is how a test cancels an owner's token
    // after the build has begun but before the task has its result.
    if (s_target) Destroy(s_target, true);
  }
};

using Host = testing::HookHost;

class TemplatesTest : public testing::RuntimeTest {
 protected:
  TemplatesTest() {
    // Static members outlive a test, so what the previous one left is dropped before the templates
    // are registered.
    Probe::s_log.clear();
    Destroyer::s_target = nullptr;
    Templates::Register(kCoin, [](SceneObject& a_root) {
      a_root.GetTransform().SetLocalPosition({1.0f, 2.0f, 0.0f});
      a_root.AddComponent<Probe>();
      SceneObject::Create("Shine", &a_root);
    });
    Templates::Register(kBomb, [](SceneObject& a_root) {
      a_root.AddComponent<Probe>();
      a_root.AddComponent<Destroyer>();
    });
  }
  ~TemplatesTest() override { Destroyer::s_target = nullptr; }

  static std::size_t TopLevelCount(const std::string& a_name) {
    std::size_t count = 0;
    // Adds 1 for each matching root. Objects below the top level are not looked at.
    for (SceneObject* root : Runtime::Current().Scenes().Active().Roots()) count += root->Name() == a_name;
    return count;
  }
};

TEST_F(TemplatesTest, InstantiatePlacesTheTreeAndRunsItsHooksOnceItIsPlaced) {
  struct Case {
    const char* name;
    bool withParent;
    std::optional<Vec3> position;
    // The expected world position. The builder puts the root at local (1, 2); under the parent
    // that becomes 10 + 1 * 2 = 12 and 0 + 2 * 2 = 4.
    Vec3 world;
  };
  // The parent stands at (10, 0) with scale 2.
  const Case cases[] = {
      {"top level keeps the builder's placement", false, std::nullopt, {1.0f, 2.0f, 0.0f}},
      {"under a parent keeps the local placement", true, std::nullopt, {12.0f, 4.0f, 0.0f}},
      {"a position is a world position under a parent", true, Vec3{4.0f, 6.0f, 0.0f}, {4.0f, 6.0f, 0.0f}},
      {"a position at the top level", false, Vec3{-3.0f, 5.0f, 0.0f}, {-3.0f, 5.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Probe::s_log.clear();
    SceneObject* parent = SceneObject::Create("Parent");
    parent->GetTransform().SetLocalPosition({10.0f, 0.0f, 0.0f});
    parent->GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    SceneObject* root = Templates::Instantiate(kCoin, c.withParent ? parent : nullptr, c.position);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "Coin");
    EXPECT_EQ(root->Parent(), c.withParent ? parent : nullptr);
    EXPECT_NE(root->FindChild("Shine"), nullptr);
    const Vec3 world = root->GetTransform().Position();
    EXPECT_FLOAT_EQ(world.x, c.world.x);
    EXPECT_FLOAT_EQ(world.y, c.world.y);
    // Comparing the whole log also proves that the hook ran exactly once. No frame has run yet,
    // hence f0.
    EXPECT_EQ(Probe::s_log, Lines{std::string("f0:create Coin under ") + (c.withParent ? "Parent" : "top")});
    Destroy(parent, true);
    // Under the parent the root has already gone with it, and destroying it again would use a dead
    // pointer.
    if (!c.withParent) Destroy(root, true);
  }
  EXPECT_EQ(Probe::s_alive, 0);
}

TEST_F(TemplatesTest, AnUnknownAddressGivesNothingAndAClearError) {
  const std::string error = "No template is registered under the address \"Assets/Missing.prefab\".";
  EXPECT_EQ(Templates::Instantiate("Assets/Missing.prefab"), nullptr);
  EXPECT_EQ(m_log.Errors(), Lines{error});

  m_log.Clear();
  const Task<Ref<SceneObject>> task = Templates::InstantiateAsync("Assets/Missing.prefab");
  EXPECT_TRUE(task.IsFaulted());
  try {
    task.Result();
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& a_error) {
    EXPECT_EQ(a_error.what(), error);
  }
  // Runs a frame so that a second report of the same fault, made later, would show up in the log.
  Frame();
  EXPECT_EQ(m_log.Errors(), Lines{error}) << "logged once, at the call";
}

TEST_F(TemplatesTest, AsynchronousInstantiationCompletesOnALaterFrame) {
  // The point in the frame from which the load is asked for; it decides which frame start
  // completes it.
  enum class CallIn { BetweenFrames, Update, Continuation };
  struct Case {
    const char* name;
    CallIn in;
    Lines log;
  };
  const Case cases[] = {
      {"called between frames", CallIn::BetweenFrames, {"f1:create Coin under top", "f1:done", "f1:update"}},
      {"called in Update", CallIn::Update, {"f1:update", "f2:create Coin under top", "f2:done", "f2:update"}},
      {"called by a continuation at the next frame start", CallIn::Continuation,
       {"f1:update", "f2:update", "f3:create Coin under top", "f3:done", "f3:update"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Host& host = *SceneObject::Create("host")->AddComponent<Host>();
    Frame();
    // The cases share one runtime, whose frame count goes on rising. If it stands at 5 here, the
    // shift is 4 and a line "f5:update" is compared as "f1:update".
    const std::int64_t shift = Time::FrameCount() - 1;  // the table counts frames from 1
    Probe::s_log.clear();
    std::optional<Task<Ref<SceneObject>>> task;
    auto start = [&] {
      task = Templates::InstantiateAsync(kCoin);
      EXPECT_EQ(TopLevelCount("Coin"), 0u) << "nothing is made inside the call";
      task->OnCompleted([&](const Task<Ref<SceneObject>>& a_task) {
        ASSERT_TRUE(a_task.IsSucceeded());
        EXPECT_EQ(a_task.Result()->Name(), "Coin");
        Probe::s_log.push_back("f" + std::to_string(Time::FrameCount()) + ":done");
      });
    };
    // The update hook runs every frame, but only the frame with this number may start the load or
    // fire the trigger.
    const std::int64_t first = Time::FrameCount();
    TaskSource<> trigger;
    host.onUpdate = [&] {
      Probe::s_log.push_back("f" + std::to_string(Time::FrameCount()) + ":update");
      if (Time::FrameCount() != first) return;  // the first frame of the table
      if (c.in == CallIn::Update) start();
      if (c.in == CallIn::Continuation) trigger.TrySetResult();
    };
    if (c.in == CallIn::Continuation) {
      // Fired in the Update of frame 1, this continuation runs at the start of frame 2. The load
      // it posts there waits for the next frame start, so the coin appears in frame 3.
      trigger.GetTask().OnCompleted([&](const Task<>& a_trigger) {
        if (a_trigger.IsSucceeded()) start();
      });
    }
    if (c.in == CallIn::BetweenFrames) start();
    Frames(3);
    Lines shifted;
    for (const std::string& line : Probe::s_log) {
      const std::size_t colon = line.find(':');
      shifted.push_back("f" + std::to_string(std::stoll(line.substr(1, colon - 1)) - shift) + line.substr(colon));
    }
    const Lines expected(c.log.begin(), c.log.end());
    // Three frames can log more updates than a case lists: the first case logs five lines and
    // expects three. Taking the smaller size cuts the surplus without padding a log that is too
    // short.
    shifted.resize(std::min(shifted.size(), expected.size()));
    EXPECT_EQ(shifted, expected);
    EXPECT_EQ(TopLevelCount("Coin"), 1u);
    // The next case expects no coin at the top level when it starts its own load.
    Destroy(task->Result().Get(), true);
    Destroy(&host.Owner(), true);
  }
}

TEST_F(TemplatesTest, TheTestSwitchCompletesAsynchronousLoadsAtOnce) {
  {
    // The switch lasts as long as this object, so the inner block ends it before the checks below.
    AsyncLoadsAtOnce atOnce;
    const Task<Ref<SceneObject>> task = Templates::InstantiateAsync(kCoin, nullptr, Vec3{3.0f, 0.0f, 0.0f});
    ASSERT_TRUE(task.IsSucceeded());
    EXPECT_FLOAT_EQ(task.Result()->GetTransform().Position().x, 3.0f);
    bool called = false;
    // The task has already finished, so the continuation must run inside this call.
    task.OnCompleted([&](const Task<Ref<SceneObject>>&) { called = true; });
    EXPECT_TRUE(called);
  }
  EXPECT_FALSE(AsyncLoads::CompleteAtOnce()) << "the switch is restored";
  EXPECT_FALSE(Templates::InstantiateAsync(kCoin).IsDone());
}

TEST_F(TemplatesTest, AnAsynchronousInstantiationIsCancelledWithItsOwner) {
  struct Case {
    const char* name;
    const char* address;
    bool underParent;
    std::function<void(SceneObject& a_owner, SceneObject& a_parent)> afterCall;  // in the same Update
    TaskStatus status;
    // Whether the task reads cancelled before the same Update returns. Only destroying the owner
    // at once does that; a plain Destroy takes effect later, with the task still pending here.
    bool cancelledAtOnce;
  };
  const Case cases[] = {
      {"owner alive", kCoin, false, nullptr, TaskStatus::Succeeded, false},
      {"owner destroyed at the end of the frame", kCoin, false, [](SceneObject& o, SceneObject&) { Destroy(&o); },
       TaskStatus::Cancelled, false},
      {"owner destroyed at once", kCoin, false, [](SceneObject& o, SceneObject&) { Destroy(&o, true); },
       TaskStatus::Cancelled, true},
      {"owner destroyed while the object is built", kBomb, false,
       [](SceneObject& o, SceneObject&) { Destroyer::s_target = &o; }, TaskStatus::Cancelled, false},
      {"parent destroyed in the meantime", kCoin, true, [](SceneObject&, SceneObject& p) { Destroy(&p); },
       TaskStatus::Cancelled, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* owner = SceneObject::Create("owner");
    Host* ownerComponent = owner->AddComponent<Host>();
    SceneObject* parent = SceneObject::Create("Parent");
    // Some cases destroy the owner or the parent. The Refs tell the cleanup which of the two still
    // exist, as the plain pointers cannot.
    const Ref<SceneObject> ownerRef = owner;
    const Ref<SceneObject> parentRef = parent;
    // The call is made from a separate object, so the driver outlives an owner that is destroyed
    // during the Update.
    Host& driver = *SceneObject::Create("driver")->AddComponent<Host>();
    Frame();
    std::optional<Task<Ref<SceneObject>>> task;
    driver.onUpdate = [&] {
      // The hook runs on each of the three frames, but only the first may start a load.
      if (task) return;
      task = Templates::InstantiateAsync(c.address, c.underParent ? parent : nullptr, std::nullopt,
                                         CancellationToken::ForLifetimeOf(ownerComponent));
      if (c.afterCall) c.afterCall(*owner, *parent);
      EXPECT_EQ(task->IsCancelled(), c.cancelledAtOnce);
    };
    Frames(3);
    ASSERT_TRUE(task);
    EXPECT_EQ(task->Status(), c.status);
    if (c.status == TaskStatus::Succeeded) {
      EXPECT_EQ(Probe::s_alive, 1);
      Destroy(task->Result().Get(), true);
    }
    // In the kBomb case the probe is really made: its tree is built, the owner dies in a hook, and
    // the finished tree must be destroyed again. In the other cancelled cases the builder does not
    // run.
    EXPECT_EQ(Probe::s_alive, 0) << "a cancelled instance is never made, or destroyed at once";
    Destroyer::s_target = nullptr;
    Destroy(&driver.Owner(), true);
    if (ownerRef) Destroy(owner, true);
    if (parentRef) Destroy(parent, true);
  }
  EXPECT_EQ(Templates::InstantiateAsync(kCoin, nullptr, std::nullopt, CancellationToken::Cancelled()).Status(),
            TaskStatus::Cancelled)
      << "a token cancelled before the call makes nothing";
  Frame();
  EXPECT_EQ(Probe::s_alive, 0);
  // Cancelling is an expected end, so none of these cases may log an error.
  EXPECT_TRUE(m_log.Errors().empty());
}

// Writes through the pointer after the wait, so the list must outlive the routine.
Routine SpawnAndName(Lines* o_log) {
  const Ref<SceneObject> made = co_await Templates::InstantiateAsync(kCoin);
  o_log->push_back(made ? made->Name() : "nothing");
}

TEST_F(TemplatesTest, ARoutineCanWaitForAnInstance) {
  Host& host = *SceneObject::Create("host")->AddComponent<Host>();
  Lines log;
  host.StartRoutine(SpawnAndName(&log));
  // Starting the routine only takes it as far as the wait; the instance comes with the next frame.
  EXPECT_TRUE(log.empty());
  Frame();
  EXPECT_EQ(log, Lines{"Coin"});
}

// Uses no fixture because the runtime has to end inside the test. The task and the counter are
// declared outside the block so that they can be read after the runtime has gone.
TEST(TemplatesShutdownTest, APendingInstantiationIsCancelledWhenTheRuntimeEnds) {
  Task<Ref<SceneObject>> task;
  int built = 0;
  {
    Runtime runtime;
    Templates::Register(kCoin, [&](SceneObject&) { ++built; });
    // No frame is run, so the job is still queued when the block ends.
    task = Templates::InstantiateAsync(kCoin);
  }
  EXPECT_TRUE(task.IsCancelled());
  EXPECT_EQ(built, 0);
}

}  // namespace
}  // namespace engine
