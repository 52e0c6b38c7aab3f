/*
 * Checks when component hooks run as objects are created, activated, built and destroyed, and
 * while scenes are replaced. Recorder components append tagged entries to one global list, which
 * the fixture empties for each test, and the tests compare it with an exact sequence. Create and
 * enable run at once on an active object, whereas start, the updates and ordinary destruction wait
 * for Frame. Lookups, references and reparenting are covered as well.
 */
#include <string>
#include <vector>

#include "platform/engine/core/runtime.h"
#include "platform/engine/testing/runtime_fixture.h"

namespace engine {
namespace {

// Global rather than a fixture member, so hooks that run while the runtime is being torn down
// still have a list to write to.
std::vector<std::string> g_calls;

class Recorder : public Component {
 public:
  explicit Recorder(std::string a_tag = "r") : m_tag(std::move(a_tag)) {}
  // Read at each hook call, so a change made before OnCreate already shows in the first entry.
  std::string m_tag;

 protected:
  void OnCreate() override { g_calls.push_back(m_tag + ".create"); }
  void OnEnable() override { g_calls.push_back(m_tag + ".enable"); }
  void OnStart() override { g_calls.push_back(m_tag + ".start"); }
  void Update() override { g_calls.push_back(m_tag + ".update"); }
  void LateUpdate() override { g_calls.push_back(m_tag + ".late"); }
  void OnDisable() override { g_calls.push_back(m_tag + ".disable"); }
  void OnDestroy() override { g_calls.push_back(m_tag + ".destroy"); }
};

class LifecycleTest : public testing::RuntimeTest {
 protected:
  // The test framework builds a new fixture for each test, so entries left by the previous test's
  // teardown are dropped here.
  LifecycleTest() { g_calls.clear(); }
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, HooksRunInFrameOrder) {
  SceneObject* object = SceneObject::Create("a");
  object->AddComponent<Recorder>();
  // Both hooks ran inside AddComponent, with no frame in between.
  EXPECT_EQ(g_calls, (Calls{"r.create", "r.enable"}));
  g_calls.clear();
  Frame();
  EXPECT_EQ(g_calls, (Calls{"r.start", "r.update", "r.late"}));
  g_calls.clear();
  Destroy(object);
  EXPECT_TRUE(g_calls.empty()) << "destruction waits for the end of the frame";
  Frame();
  // An object awaiting destruction still gets its updates in its last frame; only then is it
  // disabled and destroyed.
  EXPECT_EQ(g_calls, (Calls{"r.update", "r.late", "r.disable", "r.destroy"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersCreateUntilActivated) {
  SceneObject* object = SceneObject::Create("a");
  // Must come before AddComponent: on an active object the create hook would already have run.
  object->SetActive(false);
  object->AddComponent<Recorder>();
  Frame();
  EXPECT_TRUE(g_calls.empty());
  object->SetActive(true);
  Frame();
  // Create and enable come from SetActive, the other three from the frame after it.
  EXPECT_EQ(g_calls, (Calls{"r.create", "r.enable", "r.start", "r.update", "r.late"}));
}

TEST_F(LifecycleTest, ChildrenAreDestroyedFirst) {
  SceneObject* parent = SceneObject::Create("p");
  parent->AddComponent<Recorder>("p");
  SceneObject* child = SceneObject::Create("c", parent);
  child->AddComponent<Recorder>("c");
  g_calls.clear();
  // The second argument destroys at once, so no frame is needed before the check. The child
  // finishes both of its hooks before the parent's first one.
  Destroy(parent, true);
  EXPECT_EQ(g_calls, (Calls{"c.disable", "c.destroy", "p.disable", "p.destroy"}));
}

TEST_F(LifecycleTest, RefReadsEmptyAfterDestruction) {
  SceneObject* object = SceneObject::Create("a");
  Ref<Recorder> ref = object->AddComponent<Recorder>();
  Ref<SceneObject> objectRef = object;
  Destroy(object);
  EXPECT_TRUE(ref) << "still alive until the end of the frame";
  Frame();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(objectRef);
  EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(LifecycleTest, BuildHoldsHooksUntilPlaced) {
  Recorder* seen = nullptr;
  BuildObject("t", [&](SceneObject& a_root) {
    seen = a_root.AddComponent<Recorder>("root");
    // The component exists but OnCreate has not run yet. The entry "built.create" instead of
    // "root.create" shows that the hooks were held back until the function returned.
    seen->m_tag = "built";
    SceneObject::Create("child", &a_root)->AddComponent<Recorder>("child");
    EXPECT_TRUE(g_calls.empty());
  });
  EXPECT_EQ(g_calls, (Calls{"built.create", "built.enable", "child.create", "child.enable"}));
}

TEST_F(LifecycleTest, LookupsAreSubclassAware) {
  struct Special : Recorder {};
  SceneObject* root = SceneObject::Create("root");
  SceneObject* child = SceneObject::Create("child", root);
  SceneObject* hidden = SceneObject::Create("hidden", child);
  hidden->SetActive(false);
  Special* special = hidden->AddComponent<Special>();
  // A search passes over inactive objects unless told to include them. The path lookup below finds
  // the same object without such a flag.
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), special);
  EXPECT_EQ(FindObjectOfType<Special>(true), special);
  EXPECT_EQ(root->FindChild("child/hidden"), hidden);
}

TEST_F(LifecycleTest, ReparentKeepsWorldPlacement) {
  SceneObject* a = SceneObject::Create("a");
  a->GetTransform().SetLocalPosition({10, 0});
  a->GetTransform().SetLocalScale({2, 2, 1});
  SceneObject* b = SceneObject::Create("b");
  b->GetTransform().SetPosition({12, 4});
  // Keeping the world position (12, 4) under a parent at (10, 0) with scale 2 gives the local
  // position ((12 - 10) / 2, 4 / 2) = (1, 2).
  b->SetParent(a, true);
  EXPECT_FLOAT_EQ(b->GetTransform().LocalPosition().x, 1.0f);
  EXPECT_FLOAT_EQ(b->GetTransform().LocalPosition().y, 2.0f);
  EXPECT_FLOAT_EQ(b->GetTransform().Position().x, 12.0f);
  // Without keeping the placement, the local position (1, 2) stays as it is and becomes the world
  // position.
  b->SetParent(nullptr, false);
  EXPECT_FLOAT_EQ(b->GetTransform().Position().x, 1.0f);
}

// A destroy hook that looks for another object while its own scene is being replaced or
// unloaded (the event hub's teardown does) must find what is left, not crash.
class LooksUpOnDestroy : public Component {
 public:
  // -1 means that the hook has not run; 0 and 1 say whether it found a recorder.
  static inline int s_found = -1;

 protected:
  void OnDestroy() override { s_found = FindObjectOfType<Recorder>(true) ? 1 : 0; }
};

TEST_F(LifecycleTest, DestroyHooksMayLookUpObjectsWhileTheirSceneEnds) {
  runtime().Scenes().Register(1, "first", [](Scene&) { SceneObject::Create("looker")->AddComponent<LooksUpOnDestroy>(); });
  runtime().Scenes().Register(2, "second", nullptr);
  SceneObject* kept = SceneObject::Create("kept");
  kept->AddComponent<Recorder>();
  // Moves the recorder out of the scene about to be replaced, leaving it as the one object the
  // hook can find.
  runtime().KeepAcrossLoads(kept);

  ASSERT_TRUE(runtime().Scenes().Load(1));
  // Reset after the scene is loaded, so that a new value can only come from its ending.
  LooksUpOnDestroy::s_found = -1;
  ASSERT_TRUE(runtime().Scenes().Load(2));
  EXPECT_EQ(LooksUpOnDestroy::s_found, 1) << "the kept scene is searched while the old one ends";

  ASSERT_TRUE(runtime().Scenes().Load(1));
  LooksUpOnDestroy::s_found = -1;
  runtime().Scenes().UnloadAll();
  // Either search result will do here; what counts is that the hook ran and its lookup returned.
  EXPECT_NE(LooksUpOnDestroy::s_found, -1) << "the hook ran during the unload";
}

TEST_F(LifecycleTest, SceneUnloadingComesWhileEveryObjectOfTheSceneIsAlive) {
  std::vector<std::string> seen;
  runtime().Scenes().e_onSceneUnloading.Add(this, 1, [&seen](Scene& a_scene) {
    bool alive = false;
    // The search leaves out inactive objects, so a hit shows that the child is still active as
    // well as alive.
    for (SceneObject* root : a_scene.Roots()) alive = alive || root->GetComponentInChildren<Recorder>() != nullptr;
    seen.push_back(a_scene.Name() + (alive ? " with its objects" : " empty"));
  });
  runtime().Scenes().Register(1, "first", [](Scene&) {
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject::Create("child", parent)->AddComponent<Recorder>("c");
  });
  runtime().Scenes().Register(2, "second", nullptr);
  ASSERT_TRUE(runtime().Scenes().Load(1));
  g_calls.clear();
  ASSERT_TRUE(runtime().Scenes().Load(2));
  ASSERT_TRUE(runtime().Scenes().Load(1));
  runtime().Scenes().UnloadAll();
  // One entry for each scene that ends: the starting scene, first and second at the three loads,
  // then first and the kept scene in UnloadAll.
  EXPECT_EQ(seen, (Calls{"Untitled empty", "first with its objects", "second empty", "first with its objects",
                         "KeptAcrossLoads empty"}));
  // The handler refers to the local list, while the runtime outlives this function, so it has to
  // be removed before the return.
  runtime().Scenes().e_onSceneUnloading.Remove(this, 1);
}

}  // namespace
}  // namespace engine
