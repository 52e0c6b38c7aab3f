/*
 * Checks the order of work within a frame, how scaled time advances, and which update calls a
 * component gets. The test components log to a shared list or count their own calls. Each test
 * steps frames by hand through the fixture and compares the log or the counts with exact
 * expectations.
 */
#include <string>
#include <vector>

#include "platform/engine/core/runtime.h"
#include "platform/engine/testing/runtime_fixture.h"

namespace engine {
namespace {

using Calls = std::vector<std::string>;

class Probe : public Component {
 public:
  // Must be set before the first frame or destruction, as the hooks write through it without a
  // check.
  Calls* calls = nullptr;

 protected:
  void Update() override { calls->push_back("update"); }
  void LateUpdate() override { calls->push_back("late"); }
  void OnDestroy() override { calls->push_back("destroy"); }
};

// Overrides nothing, so its first update calls reach Component's own versions, which mark it as
// having none.
class Idle : public Component {};

// Only one of the two updates: the runtime stops calling the other.
class UpdateOnly : public Component {
 public:
  int updates = 0;

 protected:
  void Update() override { ++updates; }
};

class LateOnly : public Component {
 public:
  int lates = 0;

 protected:
  void LateUpdate() override { ++lates; }
};

class FrameOrderTest : public testing::RuntimeTest {
 protected:
  Calls m_calls;  // the runtime ends in TearDown, before this goes
};

TEST_F(FrameOrderTest, PhasesRunInTheFixedOrder) {
  Calls calls;
  // Only its address is passed on, as the first part of the key for each handler; the phase number
  // is the second.
  int key = 0;
  const std::pair<FramePhase, const char*> phases[] = {
      {FramePhase::FrameStart, "start"}, {FramePhase::Input, "input"},   {FramePhase::Physics, "physics"},
      {FramePhase::Routines, "routines"}, {FramePhase::Tweens, "tweens"}, {FramePhase::Draw, "draw"},
      {FramePhase::EndOfFrame, "end"},
  };
  for (const auto& [phase, name] : phases) {
    runtime().Phase(phase).Add(&key, static_cast<std::uintptr_t>(phase), [&calls, name = name] { calls.push_back(name); });
  }
  SceneObject* object = SceneObject::Create("probe");
  Probe* probe = object->AddComponent<Probe>();
  probe->calls = &calls;
  Frame();  // the first frame starts the probe
  // Drops what the starting frame logged, so that just the frame with the pending destruction is
  // compared.
  calls.clear();
  Destroy(object);
  Frame();
  // The component calls fall between the phases: update after physics, late after routines, and
  // destroy once the end phase is over.
  EXPECT_EQ(calls, (Calls{"start", "input", "physics", "update", "routines", "late", "tweens", "draw", "end", "destroy"}));
}

TEST_F(FrameOrderTest, TimeFollowsTheScale) {
  struct Case {
    float scale;
    double expectedTotal;
  };
  // Ten frames of 0.1 s move unscaled time by 1.0 whatever the scale, and scaled time by 1.0 times
  // the scale: 0, 1 and 2.
  for (const Case& c : {Case{0.0f, 0.0}, Case{1.0f, 1.0}, Case{2.0f, 2.0}}) {
    const double before = Time::TotalTimeD();
    const double unscaledBefore = Time::UnscaledTimeD();
    Time::SetTimeScale(c.scale);
    Frames(10, 0.1);
    EXPECT_NEAR(Time::TotalTimeD() - before, c.expectedTotal, 1e-9) << c.scale;
    EXPECT_NEAR(Time::UnscaledTimeD() - unscaledBefore, 1.0, 1e-9) << c.scale;
  }
  // A negative scale reads back as zero.
  Time::SetTimeScale(-1.0f);
  EXPECT_EQ(Time::TimeScale(), 0.0f);
}

TEST_F(FrameOrderTest, ComponentAddedDuringUpdateStartsNextFrame) {
  struct Spawner : Component {
    Calls* calls = nullptr;
    bool spawned = false;
    void Update() override {
      // Keeps the spawner to a single probe over both frames.
      if (spawned) return;
      spawned = true;
      Probe* late = Owner().AddComponent<Probe>();
      late->calls = calls;
    }
  };
  Spawner* spawner = SceneObject::Create("s")->AddComponent<Spawner>();
  spawner->calls = &m_calls;
  Frame();
  EXPECT_TRUE(m_calls.empty()) << "the new probe waits for its start in the next frame";
  Frame();
  EXPECT_EQ(m_calls, (Calls{"update", "late"}));
}

TEST_F(FrameOrderTest, ComponentsWithoutAnUpdateArePassedByAndTheOthersKeepTheirs) {
  // Components of both kinds between many that have neither, so that destroying those makes
  // the runtime compact its list under the others.
  std::vector<SceneObject*> idle;
  std::vector<UpdateOnly*> updaters;
  std::vector<LateOnly*> lates;
  for (int i = 0; i < 600; ++i) {
    SceneObject* object = SceneObject::Create("idle");
    object->AddComponent<Idle>();
    idle.push_back(object);
    // True for i = 0, 100, up to 500: six updaters and six late components spread among 600 idle
    // ones.
    if (i % 100 == 0) {
      updaters.push_back(SceneObject::Create("updater")->AddComponent<UpdateOnly>());
      lates.push_back(SceneObject::Create("late")->AddComponent<LateOnly>());
    }
  }
  Frames(2);
  // The idle objects go at the end of the next frame, so the two frames after it run on what
  // remains.
  for (SceneObject* object : idle) Destroy(object);
  Frames(3);
  // A later one, in a list that has been compacted.
  updaters.push_back(SceneObject::Create("updater")->AddComponent<UpdateOnly>());
  lates.push_back(SceneObject::Create("late")->AddComponent<LateOnly>());
  Frames(2);
  // The last entry of each list came later and is checked on its own, hence i + 1. The earlier
  // ones have lived through 2 + 3 + 2 = 7 frames, and a skipped or doubled call during compaction
  // would change that count.
  for (std::size_t i = 0; i + 1 < updaters.size(); ++i) {
    EXPECT_EQ(updaters[i]->updates, 7) << "updater " << i;
    EXPECT_EQ(lates[i]->lates, 7) << "late " << i;
  }
  // Added between frames, it is started and updated in the very next one, so two frames give 2.
  EXPECT_EQ(updaters.back()->updates, 2);
  EXPECT_EQ(lates.back()->lates, 2);
}

}  // namespace
}  // namespace engine
