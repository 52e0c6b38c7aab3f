/*
 * Checks the rectangle arithmetic in both directions: from anchors, pivot and offsets to the
 * Transform, and from a moved Transform back to the anchored position. A last test fits a canvas
 * to several screen sizes. The parent rectangles are roots, so their size is just their size
 * offset, and the children's expected values follow from it.
 */
#include "platform/engine/ui/ui_rect.h"

#include <gtest/gtest.h>

#include "platform/engine/render/screen.h"
#include "platform/engine/testing/ui_fixture.h"

namespace engine {
namespace {

using UiRectTest = testing::UiTest;

// A 400x200 parent whose pivot is at its centre, so the parent's rectangle spans
// (-200, -100) to (200, 100) in its own space.
TEST_F(UiRectTest, AnchorsPivotAndOffsetsGiveTheRectangle) {
  struct Case {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Rect expected;  // in the parent's space
  };
  // In the margins case the size is (400 - 20, 200 - 40) = (380, 160) about the centre, so the
  // lower-left corner is (-190, -80). Along the top the reference is (0, 100), the offset puts the
  // pivot at (0, 90), and a 400 by 30 rectangle hanging from it starts at (-200, 60).
  const Case cases[] = {
      {"centred point anchors", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}},
      {"offset from the centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, -10}, {100, 50}, {-20, -35, 100, 50}},
      {"lower-left corner, pivot lower-left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {40, 30}, {-190, -80, 40, 30}},
      {"top-right corner, pivot top-right", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {40, 30}, {155, 65, 40, 30}},
      {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-200, -100, 400, 200}},
      {"stretch with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {-190, -80, 380, 160}},
      {"horizontal stretch along the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 30}, {-200, 60, 400, 30}},
      {"pivot moves the rectangle about the anchor", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {100, 50}, {0, -50, 100, 50}},
      {"anchors halfway stretch a quarter", {0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 20}, {-100, -10, 200, 20}},
  };
  SceneObject* parentObject = SceneObject::Create("parent");
  UiRect* parent = parentObject->AddComponent<UiRect>();
  parent->SetSizeOffset({400, 200});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* object = SceneObject::Create(c.name, parentObject);
    UiRect* rect = object->AddComponent<UiRect>();
    rect->SetAnchors(c.anchorMin, c.anchorMax);
    rect->SetPivot(c.pivot);
    rect->SetSizeOffset(c.sizeDelta);
    rect->SetAnchoredPosition(c.anchored);
    // The local rectangle has its pivot at the origin, so the local matrix is what moves it into
    // the parent's space.
    const Rect inParent = Bounds(TransformRect(object->GetTransform().LocalMatrix(), rect->LocalRect()));
    EXPECT_FLOAT_EQ(inParent.x, c.expected.x);
    EXPECT_FLOAT_EQ(inParent.y, c.expected.y);
    EXPECT_FLOAT_EQ(rect->Width(), c.expected.width);
    EXPECT_FLOAT_EQ(rect->Height(), c.expected.height);
  }
}

TEST_F(UiRectTest, StretchedChildFollowsItsParentsResize) {
  SceneObject* parentObject = SceneObject::Create("parent");
  UiRect* parent = parentObject->AddComponent<UiRect>();
  parent->SetSizeOffset({400, 200});
  UiRect* child = SceneObject::Create("child", parentObject)->AddComponent<UiRect>();
  child->SetAnchors({1, 1}, {1, 1});  // pinned to the top-right corner
  child->SetPivot({1, 1});
  child->SetSizeOffset({40, 30});
  child->SetAnchoredPosition({-5, -5});
  // The corner moves from (200, 100) to (300, 150), which with the offset of (-5, -5) gives (295,
  // 145). The parent doesn't rewrite its children, so the child has to be placed again before its
  // Transform shows this.
  parent->SetSizeOffset({600, 300});
  child->ApplyPlacement();
  EXPECT_EQ(child->GetTransform().LocalPosition().XY(), (Vec2{295, 145}));
  EXPECT_EQ(child->AnchoredPosition(), (Vec2{-5, -5}));
}

TEST_F(UiRectTest, MovingTheTransformMovesTheAnchoredPosition) {
  SceneObject* parentObject = SceneObject::Create("parent");
  parentObject->AddComponent<UiRect>()->SetSizeOffset({400, 200});
  UiRect* child = SceneObject::Create("child", parentObject)->AddComponent<UiRect>();
  child->SetAnchors({0, 0}, {0, 0});
  child->SetAnchoredPosition({10, 10});
  // A drag sets the world position; a reparent without keeping the world resets it to zero.
  child->GetTransform().SetLocalPosition({-150, -50, 0});
  // The parent's lower-left corner is (-200, -100), so a local position of (-150, -50) lies (50,
  // 50) from it. The getter takes up the move itself, and the placement after it must leave the
  // Transform where it was.
  EXPECT_EQ(child->AnchoredPosition(), (Vec2{50, 50}));
  child->ApplyPlacement();
  EXPECT_EQ(child->GetTransform().LocalPosition().XY(), (Vec2{-150, -50}));
}

TEST_F(UiRectTest, ScreenCanvasIsLetterboxedFromItsReference) {
  struct Case {
    int screenW, screenH;
    float scale;
    Vec2 centre;
  };
  // The expected scale is the smaller of the two ratios to a 1080 by 1920 reference: for a 1080 by
  // 1080 screen they are 1 and 0.5625.
  const Case cases[] = {
      {540, 960, 0.5f, {270, 480}},    // same aspect
      {1080, 1080, 0.5625f, {540, 540}},  // wide: bars left and right
      {540, 1920, 0.5f, {270, 960}},   // tall: bars above and below
  };
  SceneObject* object = SceneObject::Create("canvas");
  Canvas* canvas = object->AddComponent<Canvas>();
  for (const Case& c : cases) {
    Screen::SetSize(c.screenW, c.screenH);
    canvas->Fit();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), c.scale) << c.screenW << "x" << c.screenH;
    const Quad corners = object->GetComponent<UiRect>()->WorldCorners();
    // Corners 0 and 2 lie opposite each other, so half their sum is the centre.
    EXPECT_FLOAT_EQ((corners[0] + corners[2]).x * 0.5f, c.centre.x);
    EXPECT_FLOAT_EQ((corners[0] + corners[2]).y * 0.5f, c.centre.y);
    EXPECT_FLOAT_EQ(corners[2].y - corners[0].y, 1920.0f * c.scale);
  }
}

}  // namespace
}  // namespace engine
