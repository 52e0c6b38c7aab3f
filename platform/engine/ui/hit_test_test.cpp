/*
 * Tests RaycastUi on a small scene of overlapping images: which element wins, how groups, masks
 * and canvas order change that, and how turned elements are hit. The two table tests rebuild the
 * scene for each case, apply a change and compare the name of the object hit. The last one also
 * queries before the change, so that the walk's cache is already filled.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/testing/ui_fixture.h"
#include "platform/engine/ui/canvas_walk.h"
#include "platform/engine/ui/graphic.h"

namespace engine {
namespace {

// Two overlapping images under one parent: "back" (drawn first) and "front" over it, and a
// second canvas that can be brought in above.
//   back:  (20, 20) to (120, 120)      front: (70, 70) to (170, 170)
class HitTest : public testing::UiTest {
 protected:
  HitTest() { Build(); }
  // Replaces the scene and all four pointers. The case lambdas capture this rather than the
  // pointers, so they act on the objects of the latest build.
  void Build() {
    for (SceneObject* root : runtime().Scenes().Active().Roots()) Destroy(root, true);
    m_canvas = MakeCanvas();
    m_group = MakeRect(m_canvas, "group", {0, 0, kWidth, kHeight});
    m_back = MakeImage(m_group, "back", {20, 20, 100, 100});
    // Made after "back" under the same parent, so it is visited later and wins where they overlap.
    m_front = MakeImage(m_group, "front", {70, 70, 100, 100});
  }
  // Turns a miss into "none", so hits and misses are compared as plain names.
  std::string HitName(Vec2 a_point) {
    SceneObject* hit = RaycastUi(a_point);
    return hit ? hit->Name() : "none";
  }

  SceneObject* m_canvas;
  SceneObject* m_group;
  Image* m_back;
  Image* m_front;
};

TEST_F(HitTest, TopmostRaycastTargetWins) {
  struct Case {
    const char* name;
    std::function<void()> setUp;
    Vec2 point;
    const char* expected;
  };
  // The point (100, 100) lies in both images, (30, 30) only in "back", and (170, 170) is the far
  // corner of "front".
  const Case cases[] = {
      {"overlap goes to the later sibling", {}, {100, 100}, "front"},
      {"only the back image", {}, {30, 30}, "back"},
      {"outside everything", {}, {190, 390}, "none"},
      {"edge of the rectangle counts", {}, {170, 170}, "front"},
      {"raycast flag off lets the pointer through",
       [this] { m_front->SetRaycastTarget(false); }, {100, 100}, "back"},
      {"inactive element is not hit", [this] { m_front->Owner().SetActive(false); }, {100, 100}, "back"},
      {"disabled graphic is not hit", [this] { m_front->SetEnabled(false); }, {100, 100}, "back"},
      {"group that does not block passes hits to what is behind",
       [this] { m_front->Owner().AddComponent<UiGroup>()->SetBlocksRaycasts(false); }, {100, 100}, "back"},
      {"group that blocks keeps its children hittable",
       [this] { m_front->Owner().AddComponent<UiGroup>()->SetBlocksRaycasts(true); }, {100, 100}, "front"},
      {"non-blocking group above both",
       [this] { m_group->AddComponent<UiGroup>()->SetBlocksRaycasts(false); }, {100, 100}, "none"},
      {"a child group cannot undo a non-blocking parent",
       [this] {
         // The switches are combined with a logical and on the way down, so the child's true
         // cannot outweigh the parent's false.
         m_group->AddComponent<UiGroup>()->SetBlocksRaycasts(false);
         m_front->Owner().AddComponent<UiGroup>()->SetBlocksRaycasts(true);
       },
       {100, 100}, "none"},
      {"a group ignoring its parents starts afresh",
       [this] {
         m_group->AddComponent<UiGroup>()->SetBlocksRaycasts(false);
         UiGroup* own = m_front->Owner().AddComponent<UiGroup>();
         // Makes the walk take this group's own switch, true by default, in place of the inherited
         // false.
         own->SetIgnoreParents(true);
       },
       {100, 100}, "front"},
      {"transparent group still blocks", [this] { m_group->AddComponent<UiGroup>()->SetAlpha(0.0f); }, {100, 100}, "front"},
      {"mask clips hits outside it",
       [this] {
         // The viewport spans 60 to 110 on both axes while its child reaches past it. At (150,
         // 150) the child is clipped, so "front" below it answers.
         SceneObject* viewport = MakeRect(m_canvas, "viewport", {60, 60, 50, 50});
         viewport->AddComponent<RectMask>();
         MakeImage(viewport, "masked", {0, 0, 140, 140});
       },
       {150, 150}, "front"},
      {"mask lets hits inside it through to its children",
       [this] {
         // The same scene asked at (100, 100), inside the mask. The viewport is a later sibling of
         // the group, so its child lies over "front".
         SceneObject* viewport = MakeRect(m_canvas, "viewport", {60, 60, 50, 50});
         viewport->AddComponent<RectMask>();
         MakeImage(viewport, "masked", {0, 0, 140, 140});
       },
       {100, 100}, "masked"},
      {"a canvas of higher sort order is above",
       [this] {
         SceneObject* top = MakeCanvas("top", 5);
         MakeImage(top, "popup", {90, 90, 20, 20});
       },
       {100, 100}, "popup"},
      {"a canvas of lower sort order is below, whatever its age",
       [this] {
         // Created last but walked first because of its sort order, so "front" overwrites its hit.
         SceneObject* bottom = MakeCanvas("bottom", -5);
         MakeImage(bottom, "underlay", {90, 90, 20, 20});
       },
       {100, 100}, "front"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build();  // each case on a fresh scene
    // Cases without a change hold an empty function, and calling that would throw.
    if (c.setUp) c.setUp();
    EXPECT_EQ(HitName(c.point), c.expected);
  }
}

TEST_F(HitTest, TurnedAndScaledElementsAreHitInTheirOwnSpace) {
  // Rotated 45 degrees about its centre (120, 120): the corner (75, 75) of the unturned square
  // now lies outside, while (120, 180) lies inside.
  m_front->Owner().SetActive(false);
  // Both standing images are switched off because they would otherwise answer at the tested
  // points: (75, 75) lies in "back".
  m_back->Owner().SetActive(false);
  Image* turned = MakeImage(m_group, "turned", {70, 70, 100, 100});
  UiRect* rect = turned->Rect();
  // With the pivot in the middle, the anchored position is the centre and the rotation turns about
  // it.
  rect->SetPivot({0.5f, 0.5f});
  rect->SetAnchoredPosition({120, 120});
  turned->GetTransform().SetLocalRotation(45.0f);
  EXPECT_EQ(HitName({75, 75}), "none");
  // Half the diagonal is about 70.7, so 60 units straight up from the centre is still inside.
  EXPECT_EQ(HitName({120, 180}), "turned");
  turned->GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});
  // At half scale the corner reaches only about 35.4 units from the centre: 60 is outside, 20
  // inside.
  EXPECT_EQ(HitName({120, 180}), "none");
  EXPECT_EQ(HitName({120, 140}), "turned");
}

// The walk keeps what it found on each object between frames; a change of an object's
// components after a first walk must show in the next one.
TEST_F(HitTest, ComponentChangesAfterAWalkShowInTheNext) {
  struct Case {
    const char* name;
    std::function<void()> change;
    Vec2 point;
    const char* expected;
  };
  const Case cases[] = {
      {"a group added later stops hits", [this] { m_group->AddComponent<UiGroup>()->SetBlocksRaycasts(false); },
       {100, 100}, "none"},
      {"a graphic destroyed at once is no longer hit", [this] { Destroy(m_front, true); }, {100, 100}, "back"},
      {"a graphic added later is hit",
       [this] { MakeRect(m_group, "late", {150, 150, 40, 40})->AddComponent<Image>(); }, {180, 180}, "late"},
      {"a mask added later clips",
       [this] {
         // Shrinks the group so that (100, 100) falls outside its rectangle; the mask then clips
         // both images there.
         m_group->GetComponent<UiRect>()->SetSizeOffset({90, 90});
         m_group->AddComponent<RectMask>();
       },
       {100, 100}, "none"},
      {"an object replaced by a new one in the same place is read afresh",
       [this] {
         Destroy(&m_front->Owner(), true);
         // Several new objects make it likelier that one lands at the freed address. They carry no
         // image, so a stale cache entry would show as a wrong hit.
         for (int i = 0; i < 8; ++i) MakeRect(m_group, "plain", {70, 70, 100, 100});
       },
       {100, 100}, "back"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build();
    // This query has to come before the change: it fills the cache, and it proves that the scene
    // starts out as expected.
    ASSERT_EQ(HitName({100, 100}), "front");
    HitName(c.point);
    c.change();
    EXPECT_EQ(HitName(c.point), c.expected);
  }
}

}  // namespace
}  // namespace engine
