/*
 * Runs small scenes through the physics step and checks which trigger reports come out, in what
 * order, and what world bounds the colliders give. Box and Ball build objects that each carry a
 * Recorder; a test places or moves them, advances frames and compares the shared g_reports list
 * with an expected sequence. Reports are kept in order of arrival, so the comparisons also pin who
 * hears first: in these tests the object created earlier. The list is cleared when the fixture is
 * made and by hand between phases, so an expectation covers what was reported since the last
 * clear.
 */
#include "platform/engine/physics/physics_world.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/physics/trigger_listener.h"
#include "platform/engine/testing/runtime_fixture.h"

namespace engine {
namespace {

// One list for all recorders, as separate lists would lose the order between reports of different
// objects.
std::vector<std::string> g_reports;

// Notes every report as "<self>+<other>" (enter) or "<self>-<other>" (exit).
class Recorder : public Component, public TriggerListener {
 public:
  // Optional; runs after the report is noted, so a handler that disables or destroys an object
  // cannot lose the report that triggered it.
  std::function<void(Collider2D&)> onEnter;

  void OnTriggerEnter2D(Collider2D& a_other) override {
    g_reports.push_back(Name() + "+" + a_other.Name());
    if (onEnter) onEnter(a_other);
  }
  void OnTriggerExit2D(Collider2D& a_other) override { g_reports.push_back(Name() + "-" + a_other.Name()); }
};

class PhysicsWorldTest : public testing::RuntimeTest {
 protected:
  // The list outlives each fixture, so reports of an earlier test would otherwise show up in this
  // one.
  PhysicsWorldTest() { g_reports.clear(); }

  // a_size is the full width and height: the default box at the origin spans -0.5 to 0.5 on both
  // axes. Pass false for a_trigger to get a solid box, which stays silent towards other solid
  // colliders.
  SceneObject* Box(const std::string& a_name, Vec2 a_at, Vec2 a_size = {1, 1}, bool a_trigger = true) {
    SceneObject* object = SceneObject::Create(a_name);
    object->GetTransform().SetPosition(a_at);
    auto* box = object->AddComponent<BoxCollider2D>();
    box->SetSize(a_size);
    box->SetTrigger(a_trigger);
    object->AddComponent<Recorder>();
    return object;
  }
  // Leaves the trigger flag at the collider's default. The tests with solid boxes count on that
  // default being a trigger, since two solid colliders report nothing.
  SceneObject* Ball(const std::string& a_name, Vec2 a_at, float a_radius = 0.1f) {
    SceneObject* object = SceneObject::Create(a_name);
    object->GetTransform().SetPosition(a_at);
    object->AddComponent<CircleCollider2D>()->SetRadius(a_radius);
    object->AddComponent<Recorder>();
    return object;
  }
  static void MoveTo(SceneObject* a_object, Vec2 a_at) { a_object->GetTransform().SetPosition(a_at); }

  using Reports = std::vector<std::string>;
};

TEST_F(PhysicsWorldTest, ContactIsReportedOnceToBothObjects) {
  Box("unit", {0, 0}, {1, 1}, false);
  SceneObject* shot = Ball("shot", {3, 0});
  Frame();
  EXPECT_TRUE(g_reports.empty());
  // The shot now spans x from 0.3 to 0.5, inside the unit's -0.5 to 0.5. Repeated reports in the
  // three frames would appear as extra entries.
  MoveTo(shot, {0.4f, 0});
  Frames(3);
  EXPECT_EQ(g_reports, (Reports{"unit+shot", "shot+unit"})) << "once, while the overlap lasts";
  g_reports.clear();
  // The shot's near edge lands at 0.7, past the unit's edge at 0.5.
  MoveTo(shot, {0.8f, 0});  // a small step out; no sweep back over the unit
  Frames(2);
  EXPECT_EQ(g_reports, (Reports{"unit-shot", "shot-unit"}));
}

// One condition that silences a pair which would otherwise report. arrange runs when both objects
// exist and overlap, but before the first step sees them.
struct SilentCase {
  const char* name;
  std::function<void(SceneObject* a_unit, SceneObject* a_shot)> arrange;
};

TEST_F(PhysicsWorldTest, PairsThatMustStaySilent) {
  const SilentCase cases[] = {
      {"disabled collider", [](SceneObject*, SceneObject* a_shot) { a_shot->GetComponent<Collider2D>()->SetEnabled(false); }},
      {"inactive object", [](SceneObject*, SceneObject* a_shot) { a_shot->SetActive(false); }},
      {"ignored pair",
       [](SceneObject* a_unit, SceneObject* a_shot) {
         Physics2D::IgnoreCollision(a_unit->GetComponent<Collider2D>(), a_shot->GetComponent<Collider2D>());
       }},
      {"two solid colliders", [](SceneObject*, SceneObject* a_shot) { a_shot->GetComponent<Collider2D>()->SetTrigger(false); }},
      {"two colliders on one object", [](SceneObject* a_unit, SceneObject* a_shot) {
         // With the shot off, only the unit's own two colliders can meet. The added circle keeps
         // its default trigger flag, so the pair is not silent merely because both are solid.
         a_shot->SetActive(false);
         a_unit->AddComponent<CircleCollider2D>();
       }},
  };
  for (const SilentCase& c : cases) {
    // All cases share one fixture, so the clear in its constructor covers only the first round.
    g_reports.clear();
    SceneObject* unit = Box("unit", {0, 0}, {1, 1}, false);
    SceneObject* shot = Ball("shot", {0, 0});
    c.arrange(unit, shot);
    Frames(2);
    EXPECT_TRUE(g_reports.empty()) << c.name;
    // The next round puts its own pair in the same place, so this one has to be gone by then.
    Destroy(unit, true);
    Destroy(shot, true);
  }
}

TEST_F(PhysicsWorldTest, IgnoringCanBeUndone) {
  SceneObject* unit = Box("unit", {0, 0});
  SceneObject* shot = Ball("shot", {0, 0});
  auto* a = unit->GetComponent<Collider2D>();
  auto* b = shot->GetComponent<Collider2D>();
  Physics2D::IgnoreCollision(a, b);
  Frame();
  // The arguments are swapped on purpose, here and in the call that lifts the ignoring: it belongs
  // to the pair, not to an order of its colliders.
  EXPECT_TRUE(Physics2D::GetIgnoreCollision(b, a));
  // Neither object moves, so the contact has to be found from the standing overlap once the pair
  // counts again.
  Physics2D::IgnoreCollision(b, a, false);
  Frame();
  EXPECT_EQ(g_reports, (Reports{"unit+shot", "shot+unit"}));
}

TEST_F(PhysicsWorldTest, ColliderDisabledInACallbackTakesNoFurtherPart) {
  // The shot hits two units at once and returns to its pool on the first hit: the first
  // unit still hears of the hit, the second does not.
  // Units are solid, so only the shot's pairs count.
  Box("first", {0, 0}, {1, 1}, false);
  // The units span x from -0.5 to 0.5 and from -0.3 to 0.7, so a shot at 0.1 with radius 0.1 lies
  // inside both.
  Box("second", {0.2f, 0}, {1, 1}, false);
  SceneObject* shot = Ball("shot", {5, 0});
  // This runs within "shot+first", when first has already been told. The shot is inactive from
  // then on, so the pair with second gives no enter and the next frame no exit.
  shot->GetComponent<Recorder>()->onEnter = [shot](Collider2D&) { shot->SetActive(false); };
  Frame();
  MoveTo(shot, {0.1f, 0});
  Frames(2);
  EXPECT_EQ(g_reports, (Reports{"first+shot", "shot+first"}));
}

TEST_F(PhysicsWorldTest, DestroyedInACallbackTakesNoFurtherPart) {
  SceneObject* first = Box("first", {0, 0}, {1, 1}, false);
  Box("second", {0.2f, 0}, {1, 1}, false);
  SceneObject* shot = Ball("shot", {5, 0});
  // Unlike the test above, the object told first acts here, so the shot's own half of the same
  // contact is dropped too, along with the pair with second.
  first->GetComponent<Recorder>()->onEnter = [shot](Collider2D&) { Destroy(shot); };
  Frame();
  MoveTo(shot, {0.1f, 0});
  Frames(2);
  EXPECT_EQ(g_reports, (Reports{"first+shot"})) << "the shot's object waits for destruction and hears nothing";
}

TEST_F(PhysicsWorldTest, PooledProjectileHitsAgainAfterItsReturn) {
  Box("unit", {0, 0});
  SceneObject* shot = Ball("shot", {-2, 0});
  Frame();
  for (int round = 0; round < 2; ++round) {
    // The shot spans x from -0.4 to -0.2, inside the unit's left half.
    MoveTo(shot, {-0.3f, 0});
    Frame();
    // Back to the pool, then out again at the muzzle in the same frame.
    shot->SetActive(false);
    // Off and on between two steps must still end the old contact; if it lived on, the second
    // round would count as the same overlap and report no new hit.
    shot->SetActive(true);
    MoveTo(shot, {-2, 0});
    // A step with the shot away from the unit, before the next flight starts from x = -2.
    Frame();
  }
  EXPECT_EQ(g_reports, (Reports{"unit+shot", "shot+unit", "unit+shot", "shot+unit"}))
      << "a hit per flight, and no exit for a shot taken back by its pool";
}

TEST_F(PhysicsWorldTest, FastProjectileStillHits) {
  // The unit spans only x from -0.15 to 0.15, and the shot goes from -5 to 5 at a height within
  // it. Neither end of the path touches, so only a test of the space between can find the hit.
  Box("unit", {0, 0}, {0.3f, 2});
  SceneObject* shot = Ball("shot", {-5, 0.5f}, 0.05f);
  // A step at the starting place gives the next one a position to sweep from.
  Frame();
  MoveTo(shot, {5, 0.5f});  // crosses the unit between two steps
  Frame();
  EXPECT_EQ(g_reports, (Reports{"unit+shot", "shot+unit"}));
  g_reports.clear();
  Frame();
  EXPECT_EQ(g_reports, (Reports{"unit-shot", "shot-unit"})) << "the swept space counts for one step only";

  // A box sweeps too.
  g_reports.clear();
  SceneObject* block = Box("block", {0, -5}, {0.1f, 0.1f});
  Frame();
  // The path along x = 0 crosses the unit's y range of -1 to 1, while both ends lie outside it.
  MoveTo(block, {0, 5});
  Frame();
  EXPECT_EQ(g_reports, (Reports{"unit+block", "block+unit"}));
}

TEST_F(PhysicsWorldTest, ObjectPlacedAfterEnablingDoesNotSweepFromItsOldPlace) {
  Box("unit", {0, 0}, {0.3f, 2});
  SceneObject* shot = Ball("shot", {5, 0});
  Frame();
  shot->SetActive(false);
  Frame();
  shot->SetActive(true);
  // The straight line from x = 5 to -5 runs through the unit, so a sweep from the place held
  // before disabling would report a hit.
  MoveTo(shot, {-5, 0});
  Frames(2);
  EXPECT_TRUE(g_reports.empty());
}

TEST_F(PhysicsWorldTest, ColliderFollowsScaleAndOffset) {
  SceneObject* unit = Box("unit", {0, 0}, {1, 1});
  // The ball's near edge is at x = 1.1, beyond the unscaled unit's edge at 0.5 but within 0.5 * 3
  // = 1.5 after scaling.
  Ball("shot", {1.2f, 0}, 0.1f);
  Frame();
  EXPECT_TRUE(g_reports.empty());
  unit->GetTransform().SetLocalScale({3, 1, 1});  // now reaches x = 1.5
  Frame();
  EXPECT_EQ(g_reports, (Reports{"unit+shot", "shot+unit"}));
}

// A placement for a box of size 2 by 1, with rotation in degrees, and the axis-aligned bounds it
// should give; extents are half sizes.
struct BoundsCase {
  const char* name;
  Vec2 position;
  float rotation;
  Vec3 scale;
  Vec2 offset;
  Vec2 center;
  Vec2 extents;
};

TEST_F(PhysicsWorldTest, WorldBoundsOfColliders) {
  // In the second case the offset is scaled before it is added: (0.5 * 2, 1 * -1) = (1, -1), so
  // the centre is (2, 1). The extents take the scale without its sign: (1 * 2, 0.5 * 1). The
  // quarter turn swaps the extents.
  const BoundsCase boxes[] = {
      {"plain", {1, 2}, 0, {1, 1, 1}, {0, 0}, {1, 2}, {1, 0.5f}},
      {"offset and scale", {1, 2}, 0, {2, -1, 1}, {0.5f, 1}, {2, 1}, {2, 0.5f}},
      {"turned a quarter", {0, 0}, 90, {1, 1, 1}, {0, 0}, {0, 0}, {0.5f, 1}},
  };
  for (const BoundsCase& c : boxes) {
    SceneObject* object = SceneObject::Create(c.name);
    object->GetTransform().SetPosition(c.position);
    object->GetTransform().SetRotation(c.rotation);
    object->GetTransform().SetLocalScale(c.scale);
    auto* box = object->AddComponent<BoxCollider2D>();
    box->SetSize({2, 1});
    box->SetOffset(c.offset);
    // Read without a frame in between, so the bounds must reflect the transform and the collider's
    // settings at once.
    const Bounds2D bounds = box->Bounds();
    EXPECT_NEAR(bounds.center.x, c.center.x, 1e-5f) << c.name;
    EXPECT_NEAR(bounds.center.y, c.center.y, 1e-5f) << c.name;
    EXPECT_NEAR(bounds.extents.x, c.extents.x, 1e-5f) << c.name;
    EXPECT_NEAR(bounds.extents.y, c.extents.y, 1e-5f) << c.name;
  }
  SceneObject* round = SceneObject::Create("round");
  round->GetTransform().SetPosition({3, 3});
  round->GetTransform().SetLocalScale({0.5f, 2, 1});
  auto* circle = round->AddComponent<CircleCollider2D>();
  circle->SetRadius(0.5f);
  EXPECT_EQ(circle->Bounds().center, Vec2(3, 3));
  // The radius becomes 0.5 * max(0.5, 2) = 1 on both axes; an uneven scale does not make an
  // ellipse.
  EXPECT_EQ(circle->Bounds().extents, Vec2(1, 1)) << "a circle grows with its larger scale";
}

}  // namespace
}  // namespace engine
