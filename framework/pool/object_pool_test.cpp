/*
 * Runs the object pools inside a live test runtime, mostly through the static operations that game
 * code calls. The fixture registers small templates and MakePool builds a manager from a list of
 * entries. Tests then hand objects out and back, advance frames where time or deferred destruction
 * matters, and check the result through FindPool, the captured log and the callback journal.
 */
#include "framework/pool/object_pool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/extensions/extension_methods.h"
#include "framework/pool/pool_extension_methods.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/testing/runtime_fixture.h"

namespace Ferrule {
namespace {

// Records the pool callbacks of its object, in order, into a shared journal.
class Journal : public engine::Component, public IPoolObject {
 public:
  // Shared by all instances, so the order of callbacks across objects is visible; the fixture
  // empties it before each test.
  static inline std::vector<std::string> s_lines;
  void PoolBeginPlay() override { s_lines.push_back("begin " + Owner().Name()); }
  void PoolEndPlay() override { s_lines.push_back("end " + Owner().Name()); }
};

constexpr const char* kFxA = "Assets/Test/FxA.prefab";
constexpr const char* kFxB = "Assets/Test/FxB.prefab";
constexpr const char* kPlain = "Assets/Test/Plain.prefab";

class ObjectPoolTest : public engine::testing::RuntimeTest {
 protected:
  ObjectPoolTest() {
    Journal::s_lines.clear();
    // The roots end up named FxA and FxB, which the journal lines and the tags made by Add and
    // RuntimeAdd rely on.
    for (const char* address : {kFxA, kFxB}) {
      engine::Templates::Register(address, [](engine::SceneObject& a_root) {
        a_root.AddComponent<PoolObject>();
        a_root.AddComponent<Journal>();
      });
    }
    // Has no PoolObject, so a pool that starts with this template is refused.
    engine::Templates::Register(kPlain, [](engine::SceneObject&) {});
  }

  TheObjectPool* MakePool(std::vector<TheObjectPool::Pool> a_pools) {
    TheObjectPool* pool = nullptr;
    // The entries are assigned inside the build callback because Init reads m_pools once. Set
    // after BuildObject returned, they would not be built.
    engine::BuildObject("ThePool", [&](engine::SceneObject& a_object) {
      pool = a_object.AddComponent<TheObjectPool>();
      pool->m_pools = std::move(a_pools);
    });
    return pool;
  }
  static PoolObject* Pooled(engine::SceneObject* a_object) {
    // Passes null through, so a failed Get can be checked with one assertion on the result.
    return a_object ? a_object->GetComponent<PoolObject>() : nullptr;
  }
  // Runs frames of a quarter second until the scene has run a_seconds.
  void RunUntil(float a_seconds) {
    while (engine::Time::TimeSinceSceneLoad() < a_seconds) Frame(0.25);
  }
};

// Two objects cover two requests. The third finds the queue empty, and LIMIT returns null without
// logging, as running out is normal for that policy.
TEST_F(ObjectPoolTest, LimitGivesNothingSilentlyOnceExhausted) {
  MakePool({{"fx", {kFxA}, 2, EResizePolicy::LIMIT}});
  m_log.Clear();  // no main camera: the set-up's error is not this test's concern
  EXPECT_NE(TheObjectPool::Get("fx", false), nullptr);
  EXPECT_NE(TheObjectPool::Get("fx", false), nullptr);
  EXPECT_EQ(TheObjectPool::Get("fx", false), nullptr);
  EXPECT_TRUE(m_log.Entries().empty());
}

TEST_F(ObjectPoolTest, ReuseTakesBackTheObjectHandedOutMostRecently) {
  TheObjectPool* pool = MakePool({{"fx", {kFxA}, 2, EResizePolicy::REUSE}});
  // The different scene times give the two objects distinct activation times, about 1 and 3
  // seconds, without which the choice between them would not be tested.
  RunUntil(1.0f);
  engine::SceneObject* early = TheObjectPool::Get("fx", false);
  RunUntil(3.0f);
  engine::SceneObject* late = TheObjectPool::Get("fx", false);
  ASSERT_TRUE(early && late);
  engine::SceneObject* elsewhere = engine::SceneObject::Create("elsewhere");
  // Moves the object away from the pool's own object. SetBack would park it there again, so this
  // shows that reuse takes the other path.
  late->SetParent(elsewhere);
  Journal::s_lines.clear();

  // Both objects are in use, so this call must end one use and begin the next within the same
  // request.
  engine::SceneObject* again = TheObjectPool::Get("fx", {5.0f, 6.0f, 0.0f}, 0.0f, true);
  EXPECT_EQ(again, late) << "the largest activation time wins, not the earliest";
  EXPECT_EQ(Journal::s_lines, (std::vector<std::string>{"end FxA", "begin FxA"}));
  EXPECT_EQ(again->Parent(), elsewhere) << "a reused object keeps its parent";
  EXPECT_EQ(again->GetTransform().Position(), (engine::Vec3{5.0f, 6.0f, 0.0f}));
  EXPECT_TRUE(again->ActiveSelf());
  // The reused object must be back in the slot of its id, or a later PutBack would find nothing to
  // return.
  EXPECT_EQ(pool->FindPool("fx")->InUse(Pooled(again)->poolId), Pooled(again));
}

TEST_F(ObjectPoolTest, GrowAddsIdsAndWidensTheInUseArray) {
  TheObjectPool* pool = MakePool({{"fx", {kFxA}, 2, EResizePolicy::GROW}});
  TheObjectPool::Get("fx", false);
  TheObjectPool::Get("fx", false);
  const GOPool* fx = pool->FindPool("fx");
  // Ids 0 and 1 are taken. Each further request makes one object whose id is the old capacity, so
  // id 2 leaves three slots and id 3 leaves four.
  for (int expectedId : {2, 3}) {
    PoolObject* grown = Pooled(TheObjectPool::Get("fx", false));
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(grown->poolId, expectedId);
    EXPECT_EQ(fx->InUseCapacity(), expectedId + 1);
  }
}

// The pool is made with FxA, FxB, FxA, and the fourth request grows it. The turn continues with
// FxB instead of starting over at the first template.
TEST_F(ObjectPoolTest, TemplatesTakeTurnsAcrossGrowth) {
  TheObjectPool* pool = MakePool({{"fx", {kFxA, kFxB}, 3, EResizePolicy::GROW}});
  std::vector<std::string> made;
  for (int i = 0; i < 4; ++i) {
    PoolObject* object = Pooled(TheObjectPool::Get("fx", false));
    ASSERT_NE(object, nullptr);
    made.push_back(object->Owner().Name() + "#" + std::to_string(object->poolId));
  }
  EXPECT_EQ(made, (std::vector<std::string>{"FxA#0", "FxB#1", "FxA#2", "FxB#3"}));
  EXPECT_EQ(pool->FindPool("fx")->Count(), 4) << "every object was parked under the pool's object";
}

// The second "fx" entry differs from the first in template, size and policy, so a capacity of 1
// and LIMIT show that it was neither merged nor used as a replacement.
TEST_F(ObjectPoolTest, FirstEntryOfATagWinsAndTemplatesNeedAPoolObject) {
  TheObjectPool* pool = MakePool({{"fx", {kFxA}, 1, EResizePolicy::LIMIT},
                                  {"fx", {kFxB}, 5, EResizePolicy::GROW},
                                  {"plain", {kPlain}, 1, EResizePolicy::LIMIT}});
  EXPECT_EQ(pool->FindPool("fx")->InUseCapacity(), 1);
  EXPECT_EQ(pool->FindPool("fx")->Resize(), EResizePolicy::LIMIT);
  EXPECT_FALSE(TheObjectPool::Has("plain"));
  EXPECT_TRUE(m_log.Contains("[ERROR] Missing PoolObject component! plain"));
  EXPECT_EQ(m_log.Errors().size(), 2u) << "the missing template error and the missing camera, nothing for the duplicate";
}

TEST_F(ObjectPoolTest, GivingBackTwiceQueuesOnce) {
  TheObjectPool* pool = MakePool({{"fx", {kFxA}, 2, EResizePolicy::LIMIT}});
  engine::SceneObject* object = TheObjectPool::Get("fx", false);
  const GOPool* fx = pool->FindPool("fx");
  // One of the two objects is out, so one is waiting; the first return brings the count to 2 and
  // the second must leave it there.
  ASSERT_EQ(fx->AvailableCount(), 1u);
  TheObjectPool::PutBack(Pooled(object));
  TheObjectPool::PutBack(Pooled(object));
  EXPECT_EQ(fx->AvailableCount(), 2u);
  EXPECT_FALSE(object->ActiveSelf());
  EXPECT_EQ(object->Parent(), fx->PoolTransform());
  EXPECT_NE(TheObjectPool::Get("fx", false), nullptr);
  EXPECT_NE(TheObjectPool::Get("fx", false), nullptr);
  // Had the object been queued twice, this third request would hand out one that is already in
  // use.
  EXPECT_EQ(TheObjectPool::Get("fx", false), nullptr);
}

// A positive lifetime returns the object once that much time has passed, while zero and negative
// values leave it in use.
TEST_F(ObjectPoolTest, LifetimeReturnsTheObjectOnTheFrameItIsReached) {
  struct Case {
    float lifetime;
    bool returns;
  };
  for (const Case& c : {Case{2.0f, true}, Case{-1.0f, false}, Case{0.0f, false}}) {
    SCOPED_TRACE(c.lifetime);
    MakePool({{"fx", {kFxA}, 1, EResizePolicy::LIMIT}});
    engine::SceneObject* object = TheObjectPool::Get("fx", false);
    Pooled(object)->lifetime = c.lifetime;
    // Stops one frame short: 7 * 0.25 is 1.75 seconds, still below the lifetime of 2.
    Frames(7, 0.25);  // 1.75 s
    EXPECT_TRUE(object->ActiveSelf());
    Frame(0.25);  // 2.0 s
    EXPECT_EQ(object->ActiveSelf(), !c.returns);
    // Brings the total to 28 frames, or 7 seconds, to show that the state stays settled in all
    // three cases.
    Frames(20, 0.25);
    EXPECT_EQ(object->ActiveSelf(), !c.returns);
    // Each case needs a fresh manager, so the current one is removed at once before the loop
    // builds another.
    TheObjectPool::DestroyInstance(true);
  }
}

TEST_F(ObjectPoolTest, ClearDestroysAndForgetsEveryObject) {
  TheObjectPool* pool = MakePool({{"fx", {kFxA}, 3, EResizePolicy::LIMIT}});
  // Held as a Ref so that the test can ask later whether the object has really gone.
  const engine::Ref<engine::SceneObject> inUse = TheObjectPool::Get("fx", false);
  GOPool* fx = pool->FindPool("fx");
  fx->Clear();
  EXPECT_FALSE(fx->HasAvailableObjects());
  // Destruction waits for the frame to run, so the object can still be read for its id although
  // the pool has already let go of it.
  EXPECT_EQ(fx->InUse(Pooled(inUse.Get())->poolId), nullptr);
  EXPECT_EQ(TheObjectPool::Get("fx", false), nullptr) << "a cleared pool hands out none of its doomed objects";
  // Running a frame carries out the pending destruction, after which the reference is empty and
  // the pool's object has no children.
  Frame();
  EXPECT_FALSE(inUse);
  EXPECT_EQ(fx->Count(), 0);
}

TEST_F(ObjectPoolTest, DestroyingGoesBackToThePoolOnlyForPooledObjects) {
  MakePool({{"fx", {kFxA}, 1, EResizePolicy::LIMIT}});
  engine::SceneObject* pooled = TheObjectPool::Get("fx", false);
  ExtensionMethods::CustomDestroy(pooled);
  EXPECT_FALSE(pooled->ActiveSelf());
  // The pool holds a single object and cannot grow, so getting the same pointer again proves that
  // it was queued and not destroyed.
  EXPECT_EQ(TheObjectPool::Get("fx", false), pooled);

  struct Case {
    const char* name;
    int poolId;
    const char* tag;
  };
  // Each case breaks one of the two conditions for going back to a pool: a negative id with a
  // usable tag, then a usable id with no tag. Both objects are destroyed instead.
  for (const Case& c : {Case{"unpooled id", -1, "fx"}, Case{"empty tag", 0, ""}}) {
    SCOPED_TRACE(c.name);
    engine::SceneObject* object = engine::SceneObject::Create(c.name);
    object->AddComponent<PoolObject>()->Init(c.tag, c.poolId);
    const engine::Ref<engine::SceneObject> ref(object);
    ExtensionMethods::CustomDestroy(ref);
    Frame();
    EXPECT_FALSE(ref);
  }

  engine::SceneObject* plain = engine::SceneObject::Create("plain");
  const engine::Ref<engine::SceneObject> plainRef(plain);
  // An object without any PoolObject is destroyed as well. On a reference that is already dead the
  // two functions differ: CustomDestroy stays silent and PoolDestroy logs an error.
  PoolExtensionMethods::PoolDestroy(plainRef);
  Frame();
  EXPECT_FALSE(plainRef);
  m_log.Clear();
  ExtensionMethods::CustomDestroy(plainRef);
  EXPECT_TRUE(m_log.Entries().empty()) << "CustomDestroy of a dead object does nothing";
  PoolExtensionMethods::PoolDestroy(plainRef);
  EXPECT_EQ(m_log.Errors(), (std::vector<std::string>{"[ERROR] Custom Destroy on Destroed Game Object null"}));
}

// Covers the stages at which a request can fail: no manager, a manager without pools, an empty tag
// and an unknown tag. Only the unknown tag is logged.
TEST_F(ObjectPoolTest, MissingPoolsAndManagersGiveNothing) {
  EXPECT_EQ(TheObjectPool::Get("fx", false), nullptr);
  EXPECT_FALSE(TheObjectPool::Has("fx"));
  EXPECT_FALSE(TheObjectPool::Exist()) << "the statics never make a manager";
  // With an empty list no pool table is created, so FindPool returns at its first check.
  MakePool({});
  m_log.Clear();
  EXPECT_EQ(TheObjectPool::Get("", false), nullptr);
  EXPECT_TRUE(m_log.Entries().empty());
  EXPECT_EQ(TheObjectPool::Get("nope", false), nullptr);
  EXPECT_EQ(m_log.Errors(), (std::vector<std::string>{"ThePool [ERROR] Unable to Find Pool with TAG: nope"}));
}

TEST_F(ObjectPoolTest, PlayVfxOnlyOnScreen) {
  // The camera is made before the manager so that Init finds it; otherwise the set-up would log an
  // error and the final check for an empty log would fail.
  engine::SceneObject::Create("camera")->AddComponent<engine::Camera>();
  MakePool({{"fx", {kFxA}, 2, EResizePolicy::LIMIT}});
  const engine::Rect view = engine::Camera::Main()->WorldView();
  // Lies one unit past view.x + view.width, so the result does not depend on how a point exactly
  // on the edge is treated.
  EXPECT_EQ(TheObjectPool::PlayVFX("fx", {view.x + view.width + 1.0f, 0.0f, 0.0f}, 0.0f), nullptr);
  engine::SceneObject* shown = TheObjectPool::PlayVFX("fx", {0.5f, 0.5f, 0.0f}, 0.0f);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->GetTransform().Position(), (engine::Vec3{0.5f, 0.5f, 0.0f}));
  EXPECT_TRUE(m_log.Entries().empty());
}

// Two objects share the name "Spot", and the lookup must give the one listed first. An unlisted
// name gives null.
TEST_F(ObjectPoolTest, SceneObjectsByNameFirstOneWins) {
  engine::SceneObject* first = engine::SceneObject::Create("Spot");
  engine::SceneObject* second = engine::SceneObject::Create("Spot");
  engine::BuildObject("ThePool", [&](engine::SceneObject& a_object) {
    a_object.AddComponent<TheObjectPool>()->m_sceneObjects =
        std::vector<engine::Ref<engine::SceneObject>>{first, second, engine::SceneObject::Create("Other")};
  });
  EXPECT_EQ(TheObjectPool::GetSceneObject("Spot"), first);
  EXPECT_NE(TheObjectPool::GetSceneObject("Other"), nullptr);
  EXPECT_EQ(TheObjectPool::GetSceneObject("None"), nullptr);
}

TEST_F(ObjectPoolTest, RuntimeAddBuildsAtOnceAndAddWaitsForTheNextSetUp) {
  TheObjectPool* pool = MakePool({});
  // Has reads the built pools, not the entries, so the new tag is listed but still unknown to it.
  pool->Add(kFxA, 1, EResizePolicy::LIMIT);
  EXPECT_FALSE(TheObjectPool::Has("FxA"));
  ASSERT_TRUE(pool->m_pools.has_value());
  EXPECT_EQ(pool->m_pools->size(), 1u);
  pool->RuntimeAdd(kFxB, 2, EResizePolicy::GROW);
  EXPECT_TRUE(TheObjectPool::Has("FxB"));
  // The size stays 1 because RuntimeAdd builds from a temporary entry and leaves the list alone.
  EXPECT_EQ(pool->m_pools->size(), 1u);
  // An address that was not registered is ignored before the list is touched.
  pool->Add("Assets/Test/Unknown.prefab", 1, EResizePolicy::LIMIT);
  EXPECT_EQ(pool->m_pools->size(), 1u);
}

}  // namespace
}  // namespace Ferrule
