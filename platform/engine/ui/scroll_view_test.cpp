/*
 * Drives a scroll view with simulated wheel and pointer input and checks where its content comes
 * to rest. The shared fixture builds a long column, lays it out at once, and hands each test a
 * list resting at its top end. Input takes effect as frames run, so the tests queue or send it,
 * step frames, and then read the content's anchored position or the velocity. The second half
 * nests a sideways strip in the first row and uses a small router to decide, per drag, which of
 * the two views receives it.
 */
#include "platform/engine/ui/scroll_view.h"

#include <gtest/gtest.h>

#include "platform/engine/testing/ui_fixture.h"
#include "platform/engine/ui/layout.h"

#include <cmath>

namespace engine {
namespace {

// A 200x200 viewport at the bottom of the screen and a column of 100 rows of 50 units,
// the content fitted to its rows and pinned to the viewport's top edge.
class ScrollViewTest : public testing::UiTest {
 protected:
  static constexpr int kRows = 100;
  static constexpr float kRow = 50.0f;

  // The scroll view gets no viewport of its own here, so it measures against its own 200x200
  // rectangle.
  ScrollViewTest() {
    SceneObject* canvas = MakeCanvas();
    m_viewport = MakeImage(canvas, "viewport", {0, 0, 200, 200});
    m_viewport->Owner().AddComponent<RectMask>();
    m_scroll = m_viewport->Owner().AddComponent<ScrollView>();
    SceneObject* content = SceneObject::Create("content", &m_viewport->Owner());
    m_content = content->AddComponent<UiRect>();
    // Both anchors lie on the top edge and span its full width, so a zero size offset makes the
    // content as wide as the viewport. With the pivot on the top edge too, the content grows
    // downwards as its height changes.
    m_content->SetAnchors({0, 1}, {1, 1});
    m_content->SetPivot({0.5f, 1});
    m_content->SetSizeOffset({0, 0});
    m_content->SetAnchoredPosition({0, 0});
    auto* column = content->AddComponent<VerticalLayout>();
    column->SetControlChildSize(true, true);
    column->SetForceExpand(true, false);
    // The width is left to the anchors and the fitter drives the height alone; fitting both would
    // set the width from two places.
    content->AddComponent<SizeFitter>()->SetFit(SizeFitter::Fit::Unconstrained, SizeFitter::Fit::Preferred);
    for (int i = 0; i < kRows; ++i) {
      SceneObject* row = MakeRect(content, "row" + std::to_string(i), {0, 0, 10, 10});
      row->AddComponent<Image>();
      row->AddComponent<LayoutSize>()->SetPreferred({-1, kRow});
    }
    m_scroll->SetContent(m_content);
    // Laying out now lets a test read sizes and positions before it has run a frame.
    Layout::RebuildNow(*m_viewport->Rect());
  }
  // Anchor and pivot share the top edge and y points up, so 0 is the top of the list and a
  // positive value means the content has moved up to show later rows.
  float ContentY() const { return m_content->AnchoredPosition().y; }

  Image* m_viewport;
  ScrollView* m_scroll;
  UiRect* m_content;
};

TEST_F(ScrollViewTest, ListIsLaidOutAndStartsAtTheTop) {
  EXPECT_FLOAT_EQ(m_content->Height(), kRows * kRow);
  EXPECT_FLOAT_EQ(m_content->Width(), 200.0f);
  const UiRect* row7 = m_content->Owner().Child(7)->GetComponent<UiRect>();
  EXPECT_FLOAT_EQ(row7->Width(), 200.0f);
  EXPECT_FLOAT_EQ(row7->Height(), kRow);
  // The rows are created 10x10, so the sizes above come from the layout. Corner 3 is on the row's
  // top edge: 200 - 7 * 50 = -150, well below the viewport.
  const Quad corners = row7->WorldCorners();
  EXPECT_FLOAT_EQ(corners[3].y, 200.0f - 7 * kRow) << "row 7 starts 7 rows below the top";
  EXPECT_FLOAT_EQ(m_scroll->VerticalNormalizedPosition(), 1.0f);
}

TEST_F(ScrollViewTest, NormalizedPositionMovesTheContent) {
  // The travel is the content height less the view: 5000 - 200 = 4800. Position 1 is the top, so
  // 0.25 leaves three quarters of the travel behind it, a content y of 3600.
  const float hidden = kRows * kRow - 200.0f;
  struct Case {
    float normalized;
    float contentY;
  };
  const Case cases[] = {{1.0f, 0.0f}, {0.0f, hidden}, {0.5f, hidden / 2}, {0.25f, hidden * 0.75f}};
  for (const Case& c : cases) {
    m_scroll->SetVerticalNormalizedPosition(c.normalized);
    EXPECT_NEAR(ContentY(), c.contentY, 1e-2f) << c.normalized;
    EXPECT_NEAR(m_scroll->VerticalNormalizedPosition(), c.normalized, 1e-5f);
  }
}

TEST_F(ScrollViewTest, WheelScrollsAndElasticEndsSpringBack) {
  // Two steps at the default 40 units move the content up by 80. The five steps back are worth
  // 200, which aims at -120 and so crosses the top end.
  events().Queue().Wheel({100, 100}, {0, -2});  // towards the player: further down the list
  Frame();
  EXPECT_FLOAT_EQ(ContentY(), 2 * m_scroll->ScrollSensitivity());
  events().Queue().Wheel({100, 100}, {0, 5});  // past the top
  Frame();
  EXPECT_LT(ContentY(), 0.0f) << "elastic content may leave its end";
  Frames(60);
  EXPECT_NEAR(ContentY(), 0.0f, 0.5f) << "and springs back";

  // The content has settled near 0 by now, so the same five steps have nowhere to go and the
  // clamped view must hold it at the end within the same frame.
  m_scroll->SetMovement(ScrollView::Movement::Clamped);
  events().Queue().Wheel({100, 100}, {0, 5});
  Frame();
  EXPECT_NEAR(ContentY(), 0.0f, 1e-2f);
}

TEST_F(ScrollViewTest, DragMovesTheContentAndCoastsAfterRelease) {
  int changes = 0;
  // The listener is registered under the pair of this and 1, the identity by which it could be
  // removed.
  m_scroll->e_onValueChanged.Add(this, 1, [&](Vec2) { ++changes; });
  Press({100, 100});
  for (float y : {115.0f, 130.0f, 145.0f, 160.0f}) MoveTo({100, y});
  // The drag starts once past the threshold, at 115: the content follows from there.
  EXPECT_FLOAT_EQ(ContentY(), 45.0f);
  Release({100, 160});
  EXPECT_GT(m_scroll->Velocity().y, 0.0f);
  Frames(5);
  const float coasting = ContentY();
  EXPECT_GT(coasting, 45.0f) << "inertia carries the list on";
  Frames(240);
  // The comparison with zero is exact, so a speed that merely keeps shrinking would fail it: the
  // view has to bring it to a full stop within these frames.
  EXPECT_EQ(m_scroll->Velocity(), (Vec2{})) << "and slows to a stop";
  EXPECT_GT(changes, 0);
}

TEST_F(ScrollViewTest, PullingPastTheEndStretchesAndReturns) {
  struct Case {
    ScrollView::Movement movement;
    bool stretches;
  };
  // Elastic runs first, and its closing check leaves the content within half a unit of the top,
  // which is where the clamped pass starts.
  for (const Case& c : {Case{ScrollView::Movement::Elastic, true}, Case{ScrollView::Movement::Clamped, false}}) {
    m_scroll->SetMovement(c.movement);
    Press({100, 150});
    for (float y : {130.0f, 110.0f, 90.0f, 70.0f}) MoveTo({100, y});  // pull the top downwards
    if (c.stretches) {
      EXPECT_LT(ContentY(), 0.0f);
      // The first move, to 130, uses up the drag threshold, so the finger counts as moving from
      // 130 to 70, or 60 units. Staying above -60 shows that the pull is resisted.
      EXPECT_GT(ContentY(), -60.0f) << "less than the finger moved";
    } else {
      EXPECT_NEAR(ContentY(), 0.0f, 1e-2f);
    }
    Release({100, 70});
    Frames(60);
    EXPECT_NEAR(ContentY(), 0.0f, 0.5f);
  }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A horizontal strip inside the vertical list, with a router on the strip that sends mostly
// vertical drags to the list and the rest to the strip, as nested lists do.
class NestedRouter : public Component, public DragRouter, public PotentialDragReceiver, public BeginDragReceiver,
                     public DragReceiver, public EndDragReceiver {
 public:
  // Both views have to be set before the first press, because the handlers dereference them
  // directly.
  ScrollView* parent = nullptr;
  ScrollView* child = nullptr;
  // The direction is unknown at the press, so both views are prepared and either can take the drag
  // that follows.
  void OnPotentialDrag(PointerEvent& a_e) override {
    child->OnPotentialDrag(a_e);
    parent->OnPotentialDrag(a_e);
  }
  void OnBeginDrag(PointerEvent& a_e) override {
    const Vec2 moved = a_e.position - a_e.pressPosition;
    // The choice is made once, from the movement since the press, and kept until the drag ends, so
    // the view that got the begin also gets the moves and the end. A move of (-15, 1) goes to the
    // child and (1, 15) to the parent; an exact diagonal goes to the parent.
    m_toParent = std::fabs(moved.x) <= std::fabs(moved.y);
    Route().OnBeginDrag(a_e);
  }
  void OnDrag(PointerEvent& a_e) override { Route().OnDrag(a_e); }
  void OnEndDrag(PointerEvent& a_e) override {
    Route().OnEndDrag(a_e);
    // Cleared after the end has been routed; clearing it earlier would send the parent's end to
    // the child.
    m_toParent = false;
  }

 private:
  ScrollView& Route() { return m_toParent ? *parent : *child; }
  bool m_toParent = false;
};

TEST_F(ScrollViewTest, RouterHandsDragsToTheScrollViewOfItsChoice) {
  SceneObject* row = m_content->Owner().Child(0);
  ScrollView* strip = row->AddComponent<ScrollView>();
  // The strip moves sideways only, and its 1000 units of content in a 200 unit row leave 800 to
  // travel.
  strip->SetAxes(true, false);
  UiRect* stripContent = MakeRect(row, "strip", {0, 0, 1000, kRow})->GetComponent<UiRect>();
  strip->SetContent(stripContent);
  NestedRouter* router = row->AddComponent<NestedRouter>();
  router->parent = m_scroll;
  router->child = strip;

  // Row 0 is the top 50 units of the viewport.
  const float startX = stripContent->AnchoredPosition().x;
  Press({100, 175});
  for (float x : {85.0f, 70.0f, 55.0f}) MoveTo({x, 176});
  Release({55, 176});
  EXPECT_LT(stripContent->AnchoredPosition().x, startX) << "a sideways drag moves the strip";
  EXPECT_NEAR(ContentY(), 0.0f, 1e-3f) << "and not the list";
  // Speed left from the release could move the strip during the next drag and spoil the comparison
  // with stripX.
  strip->StopMovement();

  const float stripX = stripContent->AnchoredPosition().x;
  Press({100, 155});
  for (Vec2 at : {Vec2{101, 170}, Vec2{102, 185}, Vec2{103, 198}}) MoveTo(at);
  // Row 0 spans 150 to 200, so the press at 155 still lands on the strip. The drag starts at 170
  // and ends at 198, which gives 28.
  EXPECT_FLOAT_EQ(ContentY(), 28.0f) << "an upright drag moves the list";
  EXPECT_FLOAT_EQ(stripContent->AnchoredPosition().x, stripX) << "and the strip gets none of it directly";
  Release({103, 198});
}

}  // namespace
}  // namespace engine
