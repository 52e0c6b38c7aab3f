/*
 * Checks the rules of a manager singleton from outside: creation on demand, refusal of a second
 * instance, the end at a scene load, explicit destruction, and requests made during Init. Small
 * manager types record their hook calls in static members, and the fixture clears those before
 * each test so that exact counts can be compared. Destruction may be deferred, so checks placed
 * before Frame() see the pending state and checks after it see the final one.
 */
#include "framework/core/manager.h"

#include <string>
#include <vector>

#include "platform/engine/core/scene.h"
#include "platform/engine/testing/runtime_fixture.h"

namespace Ferrule {
namespace {

struct Counts {
  int inits = 0;
  int updates = 0;
  int destroyRoutines = 0;
};

class Plain : public AManager<Plain> {
 public:
  // Static, so the counts outlive the instances, which the tests destroy and remake.
  static inline Counts s_counts;

 protected:
  void Init() override { ++s_counts.inits; }
  void Update() override { ++s_counts.updates; }
  void OnDestroyRoutine() override { ++s_counts.destroyRoutines; }
};

// Differs from Plain in the survival rule, so a scene load that ends one and spares the other
// points to this override.
class Kept : public AManager<Kept> {
 protected:
  bool SurvivesSceneLoads() const override { return true; }
};

// Asks for its own instance while it is being set up, as a careless subclass would.
class Reentrant : public AManager<Reentrant> {
 public:
  static inline std::vector<Reentrant*> s_seenInInit;
  static inline std::vector<bool> s_existInInit;

 protected:
  // Exist() is recorded before I() is called, so the call to I() cannot influence the recorded
  // answer.
  void Init() override {
    s_existInInit.push_back(Exist());
    s_seenInInit.push_back(I());
  }
};

// Makes a second instance of its own type while it is being set up.
class Spawner : public AManager<Spawner> {
 protected:
  // The new component is a Spawner too. The nesting stops because the second instance is refused
  // before its own Init runs; otherwise each Init would make another.
  void Init() override { engine::SceneObject::Create("spawned")->AddComponent<Spawner>(); }
};

// Looks through the loaded scenes, not just the active one, so a stray object is found wherever it
// landed. Children with the name are not counted.
std::size_t RootsNamed(engine::Runtime& a_runtime, const std::string& a_name) {
  std::size_t count = 0;
  for (engine::Scene* scene : a_runtime.Scenes().Loaded()) {
    for (engine::SceneObject* root : scene->Roots()) count += root->Name() == a_name ? 1 : 0;
  }
  return count;
}

class ManagerTest : public engine::testing::RuntimeTest {
 protected:
  // The test framework builds a new fixture for each test, so this reset keeps counts from leaking
  // between tests.
  ManagerTest() {
    Plain::s_counts = {};
    Reentrant::s_seenInInit.clear();
    Reentrant::s_existInInit.clear();
  }
};

TEST_F(ManagerTest, MadeOnDemandOnceAndNamedAfterItsType) {
  int completions = 0;
  // The handler captures a local by reference, so it must be removed before the test returns.
  Plain::e_onInitComplete.Add(this, 1, [&] { ++completions; });
  EXPECT_FALSE(Plain::Exist()) << "Exist never makes one";

  Plain* first = Plain::I();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Owner().Name(), "Plain");
  EXPECT_TRUE(first->IsInitialized());
  EXPECT_EQ(Plain::I(), first);
  EXPECT_TRUE(Plain::Exist());
  EXPECT_EQ(Plain::s_counts.inits, 1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(RootsNamed(runtime(), "Plain"), 1u);
  Plain::e_onInitComplete.Remove(this, 1);
}

TEST_F(ManagerTest, SecondInstanceIsDisabledAndDestroyedWithAnError) {
  engine::SceneObject* firstObject = engine::SceneObject::Create("first");
  // Adding the component by hand registers it just as I() would, which makes this the instance
  // that the later one collides with.
  Plain* first = firstObject->AddComponent<Plain>();
  engine::SceneObject* secondObject = engine::SceneObject::Create("second");
  engine::SceneObject::Create("child", secondObject);
  // A Ref turns false once its object is destroyed, so it can still be tested after the frame,
  // where a raw pointer would dangle.
  engine::Ref<Plain> second = secondObject->AddComponent<Plain>();
  engine::Ref<engine::SceneObject> secondRef = secondObject;

  ASSERT_EQ(m_log.Errors(), std::vector<std::string>{"Two singletons at a time!"});
  EXPECT_EQ(m_log.Entries().back().context, "first") << "the context is the registered instance";
  EXPECT_EQ(Plain::I(), first);
  EXPECT_FALSE(second->IsActiveAndEnabled()) << "the newcomer's hooks must not run";

  Frame();
  EXPECT_FALSE(secondRef) << "the newcomer's whole object goes at the end of the frame";
  EXPECT_EQ(Plain::I(), first);
  EXPECT_EQ(Plain::s_counts.inits, 1);
  // One frame has run, so the registered instance accounts for the single update; 2 would mean
  // that the duplicate updated as well.
  EXPECT_EQ(Plain::s_counts.updates, 1) << "only the registered instance updates";
  EXPECT_EQ(Plain::s_counts.destroyRoutines, 0) << "no tear-down for a manager that was never set up";
}

TEST_F(ManagerTest, SceneLoadEndsManagersUnlessTheySurviveIt) {
  // Both managers are made while scene 0 is being built, so they belong to it and face the same
  // unload.
  runtime().Scenes().Register(0, "loading", [](engine::Scene&) {
    engine::SceneObject::Create("plain")->AddComponent<Plain>();
    engine::SceneObject::Create("kept")->AddComponent<Kept>();
  });
  runtime().Scenes().Register(1, "main", nullptr);
  ASSERT_TRUE(runtime().Scenes().Load(0));
  ASSERT_TRUE(Plain::Exist());
  ASSERT_TRUE(Kept::Exist());

  ASSERT_TRUE(runtime().Scenes().Load(1));
  EXPECT_FALSE(Plain::Exist());
  // No Frame() comes first: the tear-down must have run by the time Load returns.
  EXPECT_EQ(Plain::s_counts.destroyRoutines, 1);
  EXPECT_TRUE(Kept::Exist());

  Plain* remade = Plain::I();
  ASSERT_NE(remade, nullptr);
  EXPECT_EQ(Plain::s_counts.inits, 2) << "a later I() makes a new one";
}

TEST_F(ManagerTest, DestroyInstanceForgetsAtOnceInBothForms) {
  // Each pass begins with nothing registered, so I() makes a fresh instance and the counts start
  // again from zero.
  for (const bool immediate : {true, false}) {
    SCOPED_TRACE(immediate ? "immediate" : "deferred");
    Plain::s_counts = {};
    engine::Ref<engine::SceneObject> object = &Plain::I()->Owner();
    Plain::DestroyInstance(immediate);
    EXPECT_FALSE(Plain::Exist());
    // The registration is gone in both forms, but the object differs: immediate destruction has
    // already ended it, while the deferred form leaves it alive until Frame().
    EXPECT_EQ(static_cast<bool>(object), !immediate);
    Frame();
    EXPECT_FALSE(object);
    EXPECT_EQ(Plain::s_counts.destroyRoutines, 1);
  }
  Plain::DestroyInstance();  // nothing registered: nothing happens
  EXPECT_TRUE(m_log.Errors().empty());
}

TEST_F(ManagerTest, AskingForItselfDuringSetUpMakesNoSecondInstance) {
  int completions = 0;
  Reentrant* seenInHandler = nullptr;
  // Completion is announced after registration, so I() inside the handler finds the finished
  // instance, unlike the same call inside Init.
  Reentrant::e_onInitComplete.Add(this, 1, [&] {
    ++completions;
    seenInHandler = Reentrant::I();
  });

  Reentrant* instance = Reentrant::I();
  ASSERT_NE(instance, nullptr);
  // Comparing the whole vector also proves that Init ran exactly once.
  EXPECT_EQ(Reentrant::s_seenInInit, std::vector<Reentrant*>{instance});
  EXPECT_EQ(Reentrant::s_existInInit, std::vector<bool>{false}) << "registration follows set-up";
  EXPECT_EQ(seenInHandler, instance);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(RootsNamed(runtime(), "Reentrant"), 1u);
  EXPECT_TRUE(m_log.Errors().empty());
  Reentrant::e_onInitComplete.Remove(this, 1);
}

// Registration follows set-up, yet the outer instance must win over the one its Init makes, and
// exactly one error must be logged.
TEST_F(ManagerTest, InstanceMadeDuringSetUpIsTheDuplicate) {
  Spawner* first = Spawner::I();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Owner().Name(), "Spawner");
  EXPECT_EQ(m_log.Errors(), std::vector<std::string>{"Two singletons at a time!"});
  Frame();
  EXPECT_EQ(RootsNamed(runtime(), "spawned"), 0u);
  EXPECT_EQ(Spawner::I(), first);
}

}  // namespace
}  // namespace Ferrule
