// Fitting a rectangle to the safe area: the anchors it takes, the simulated phones, a screen
// without size, an unchanged safe area, the conform switches, a missing rectangle; and the
// safe-area borders overlay.

#include <gtest/gtest.h>

#include <cmath>

#include "game/core/ui/safe_area/ui_safe_area.h"
#include "game/core/ui/safe_area/ui_safe_area_borders.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/testing/runtime_fixture.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/ui_rect.h"

namespace game {
namespace {

// Anchors are quotients of floats, so they are compared within this margin and not exactly.
constexpr float kTolerance = 1e-5f;

// Starts every test on a portrait screen of 540x960 pixels and puts the shared screen state back
// afterwards.
class UISafeAreaTest : public engine::testing::RuntimeTest {
 protected:
  UISafeAreaTest() : m_savedWidth(engine::Screen::Width()), m_savedHeight(engine::Screen::Height()) {
    engine::Screen::SetSize(540, 960);
  }
  ~UISafeAreaTest() override {
    // Sim is static, and the covered edges and the screen size are set through static calls, so
    // values left here would carry over into later tests.
    UISafeArea::Sim = UISafeArea::SimDevice::None;
    engine::Screen::SetCoveredEdges(0.0f, 0.0f);
    engine::Screen::SetSize(m_savedWidth, m_savedHeight);
  }

  // The UiRect has to be there before the UISafeArea is added: OnCreate looks for it at once and
  // destroys the object when it finds none. OnCreate also applies the safe area, so the anchors
  // can be read without running a frame.
  static UISafeArea* MakeSafeArea() {
    engine::SceneObject* object = engine::SceneObject::Create("SafeArea");
    object->AddComponent<engine::UiRect>();
    return object->AddComponent<UISafeArea>();
  }
  static void ExpectAnchors(const UISafeArea* a_area, engine::Vec2 a_min, engine::Vec2 a_max) {
    EXPECT_NEAR(a_area->Panel->AnchorMin().x, a_min.x, kTolerance);
    EXPECT_NEAR(a_area->Panel->AnchorMin().y, a_min.y, kTolerance);
    EXPECT_NEAR(a_area->Panel->AnchorMax().x, a_max.x, kTolerance);
    EXPECT_NEAR(a_area->Panel->AnchorMax().y, a_max.y, kTolerance);
  }

  int m_savedWidth;
  int m_savedHeight;
};

TEST_F(UISafeAreaTest, OnTheDesktopTheWholeWindowIsSafe) {
  UISafeArea* area = MakeSafeArea();
  ExpectAnchors(area, {0.0f, 0.0f}, {1.0f, 1.0f});
  EXPECT_EQ(area->LastSafeArea, (engine::Rect{0.0f, 0.0f, 540.0f, 960.0f}));
  EXPECT_FLOAT_EQ(area->TopCutoutArea(), 0.0f);
}

// The simulated area is the table's share times the screen size, and ApplySafeArea divides by that
// size again, so the anchors expected are the table's own fractions. The cut-out at the top is
// what remains above: for NotchedPhone at 540x960 it is 960 - 0.9039 * 960 - 0.0419 * 960, about
// 52 pixels.
TEST_F(UISafeAreaTest, ASimulatedPhoneFitsToItsCutOutsInEitherOrientation) {
  struct Case {
    UISafeArea::SimDevice device;
    int width;
    int height;
    engine::Rect share;
  };
  const Case cases[] = {
      {UISafeArea::SimDevice::NotchedPhone, 540, 960, UISafeArea::NSA_NotchedPhone[0]},
      {UISafeArea::SimDevice::NotchedPhone, 960, 540, UISafeArea::NSA_NotchedPhone[1]},
      {UISafeArea::SimDevice::NotchedPhoneMax, 1080, 1920, UISafeArea::NSA_NotchedPhoneMax[0]},
      {UISafeArea::SimDevice::NotchedPhoneMax, 1920, 1080, UISafeArea::NSA_NotchedPhoneMax[1]},
  };
  UISafeArea* area = MakeSafeArea();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    // Device and size change after the component was created, so Update has to notice them.
    UISafeArea::Sim = c.device;
    engine::Screen::SetSize(c.width, c.height);
    Frame();  // it reads the safe area once a frame
    ExpectAnchors(area, {c.share.x, c.share.y}, {c.share.x + c.share.width, c.share.y + c.share.height});
    const float height = static_cast<float>(c.height);
    // This value is in pixels, up to 1920 here, where float rounding is coarser than for anchors
    // between 0 and 1, hence the wider margin.
    EXPECT_NEAR(area->TopCutoutArea(), height - c.share.height * height - c.share.y * height, 1e-2f);
  }
}

// The main screen's way: a canvas of 1080x1920 units, the safe area filling it, and bars placed
// at fixed spots from its lower-left corner. A banner's strip must cover none of them.
TEST_F(UISafeAreaTest, ScreensLaidOutForTheWholeCanvasStayClearOfACoveredEdge) {
  // With 50 pixels covered at the bottom of 540x960, the free height is 910 and the scale is 910 /
  // 960, about 0.948. The width shrinks by the same factor to about 512 pixels, which leaves a
  // margin of about 14 on either side.
  const struct {
    int width;
    int height;
    float bottom;
    float top;
  } cases[] = {
      {540, 960, 0.0f, 0.0f}, {540, 960, 50.0f, 0.0f}, {1080, 1920, 90.0f, 0.0f}, {1080, 1920, 0.0f, 120.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " bottom " + std::to_string(c.bottom));
    engine::Screen::SetSize(c.width, c.height);
    engine::Screen::SetCoveredEdges(c.bottom, c.top);
    engine::SceneObject* root = engine::SceneObject::Create("Canvas");
    root->AddComponent<engine::UiRect>();
    // The canvas is fitted before the safe area is added, because OnCreate reads the parent's
    // size. Later frames skip an unchanged area and would not correct a size read too early.
    root->AddComponent<engine::Canvas>()->Fit();
    engine::SceneObject* safe = engine::SceneObject::Create("SafeArea", root);
    engine::UiRect* fill = safe->AddComponent<engine::UiRect>();
    fill->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    fill->SetSizeOffset({0.0f, 0.0f});
    safe->AddComponent<UISafeArea>();
    const auto place = [safe](const char* a_name, float a_y, float a_height) {
      engine::UiRect* rect = engine::SceneObject::Create(a_name, safe)->AddComponent<engine::UiRect>();
      // With both anchors in the lower-left corner the size offset is the full size of the bar,
      // and the position is that of its centre. Upper gets 1720 + 100 = 1820, so its top edge lies
      // at 1920, the top of the canvas.
      rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
      rect->SetSizeOffset({1080.0f, a_height});
      rect->SetAnchoredPosition({540.0f, a_y + a_height * 0.5f});
      return rect;
    };
    const engine::UiRect* menu = place("Menu", 0.0f, 200.0f);
    const engine::UiRect* upper = place("Upper", 1720.0f, 200.0f);
    Frame();
    const float screenHeight = static_cast<float>(c.height);
    // Corner 0 is used as the lower left and corner 2 as the upper right.
    const engine::Quad menuCorners = menu->WorldCorners();
    const engine::Quad upperCorners = upper->WorldCorners();
    // World space of a screen canvas is screen pixels.
    EXPECT_NEAR(menuCorners[0].y, c.bottom, 0.5f) << "the menu bar rests on the banner";
    EXPECT_NEAR(upperCorners[2].y, screenHeight - c.top, 0.5f) << "the top bar reaches the top of the free area";
    EXPECT_GE(menuCorners[0].x, -0.5f);
    EXPECT_LE(menuCorners[2].x, static_cast<float>(c.width) + 0.5f);
    // Equal margins make the left and right edges add up to the screen width, for example 14 + 526
    // = 540.
    EXPECT_NEAR(menuCorners[0].x + menuCorners[2].x, static_cast<float>(c.width), 0.5f) << "centred";
    engine::Destroy(root);
    Frame();
  }
}

// One missing dimension is enough to leave the anchors alone, as the second call shows with a
// width of 0 and a height of 960. Dividing by that width would give infinite or NaN anchors.
TEST_F(UISafeAreaTest, AScreenWithoutSizeLeavesTheAnchorsAsTheyAre) {
  UISafeArea* area = MakeSafeArea();
  area->Panel->SetAnchors({0.1f, 0.2f}, {0.9f, 0.8f});
  area->ApplySafeArea({0.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 0.0f});
  area->ApplySafeArea({10.0f, 10.0f, 100.0f, 100.0f}, {0.0f, 960.0f});
  ExpectAnchors(area, {0.1f, 0.2f}, {0.9f, 0.8f});
  EXPECT_FALSE(std::isnan(area->Panel->AnchorMin().x));
}

// The anchors and the 33 pixels are set by hand so that a repeated apply would show: it would
// bring back anchors of 0 and 1 and a cut-out of 0.
TEST_F(UISafeAreaTest, AnUnchangedSafeAreaChangesNothing) {
  UISafeArea* area = MakeSafeArea();
  area->Panel->SetAnchors({0.1f, 0.2f}, {0.9f, 0.8f});
  area->SetTopCutoutArea(33.0f);
  Frames(3);
  ExpectAnchors(area, {0.1f, 0.2f}, {0.9f, 0.8f});
  EXPECT_FLOAT_EQ(area->TopCutoutArea(), 33.0f);
}

// Across, the area gives 54 / 540 = 0.1 and (54 + 432) / 540 = 0.9; upwards, 40 / 960 and (40 +
// 880) / 960.
TEST_F(UISafeAreaTest, WithoutConformingOnAnAxisTheRectangleSpansTheScreenThere) {
  UISafeArea* area = MakeSafeArea();
  const engine::Rect cutOut{54.0f, 40.0f, 432.0f, 880.0f};
  area->ConformX = false;
  area->ApplySafeArea(cutOut, {540.0f, 960.0f});
  ExpectAnchors(area, {0.0f, 40.0f / 960.0f}, {1.0f, 920.0f / 960.0f});
  area->ConformX = true;
  area->ConformY = false;
  // The same area is applied a second time with other switches. ApplySafeArea does not compare it
  // with the last one; Refresh would have returned early.
  area->ApplySafeArea(cutOut, {540.0f, 960.0f});
  ExpectAnchors(area, {0.1f, 0.0f}, {0.9f, 1.0f});
  EXPECT_EQ(area->LastSafeArea, cutOut) << "the safe area as read is kept";
}

TEST_F(UISafeAreaTest, AnObjectWithoutARectangleIsRemoved) {
  engine::SceneObject* object = engine::SceneObject::Create("NotUi");
  // A Ref reads as empty once its object is gone, while the plain pointer must not be used after
  // that.
  const engine::Ref<engine::SceneObject> ref(object);
  object->AddComponent<UISafeArea>();
  EXPECT_EQ(m_log.Errors(), std::vector<std::string>{"Cannot apply safe area - no RectTransform found on NotUi"});
  Frame();
  EXPECT_FALSE(ref);
}

TEST_F(UISafeAreaTest, TheBordersShowWhileAScreenThatCarriesTheirToggleIsShown) {
  UISafeAreaBorders::Toggle(true);  // no overlay anywhere: nothing happens

  engine::SceneObject* borders = engine::SceneObject::Create("Borders");
  borders->AddComponent<UISafeAreaBorders>();
  // The overlay is hidden before it is first looked up, so the search must include inactive
  // objects.
  borders->SetActive(false);
  engine::SceneObject* screen = engine::SceneObject::Create("Screen");
  // Hidden before the toggle is added, so that its OnEnable first runs when the screen is shown
  // below.
  screen->SetActive(false);
  screen->AddComponent<UISafeAreaBordersToggle>();

  screen->SetActive(true);
  EXPECT_TRUE(borders->ActiveSelf()) << "found while inactive";
  screen->SetActive(false);
  EXPECT_FALSE(borders->ActiveSelf());
}

}  // namespace
}  // namespace game
