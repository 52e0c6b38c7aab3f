/*
 * Checks the layout groups and the size fitter by building small element trees, running
 * Layout::RebuildNow and comparing the resulting rectangles. The first test is a table: each case
 * adds a group component and children to a fresh 200x100 group, and the loop at its end lays them
 * out and compares. The second test nests rows and a label in a fitted column, so sizes have to
 * travel up through several levels.
 */
#include "platform/engine/ui/layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <tuple>

#include "platform/engine/testing/ui_fixture.h"
#include "platform/engine/ui/label.h"

namespace engine {
namespace {

// A 200x100 group; each case lays out three children and reads their rectangles measured
// from the group's top-left corner (x right, y down).
class LayoutTest : public testing::UiTest {
 protected:
  struct Box {
    float x, y, w, h;
    bool operator==(const Box&) const = default;
  };
  // Corner 3 is the top-left one and corners 0 and 1 span the bottom edge. World y points up, so
  // the distance below the group's top is the origin's y minus the corner's.
  Box BoxOf(const UiRect& a_child) const {
    const Quad corners = a_child.WorldCorners();
    return {corners[3].x - m_origin.x, m_origin.y - corners[3].y, corners[1].x - corners[0].x, corners[3].y - corners[0].y};
  }
  SceneObject* MakeGroup() {
    // Clears what the previous case built, since the cases share one test fixture.
    for (SceneObject* root : runtime().Scenes().Active().Roots()) Destroy(root, true);
    SceneObject* canvas = MakeCanvas();
    SceneObject* group = MakeRect(canvas, "group", {0, 200, 200, 100});
    // The group's bottom is at y 200 and it is 100 high, which puts its top edge at 300.
    m_origin = {0, 300};
    return group;
  }
  UiRect* Child(SceneObject* a_group, Vec2 a_size, Vec2 a_preferred = {-1, -1}, Vec2 a_flexible = {-1, -1}) {
    SceneObject* child = MakeRect(a_group, "child", {0, 0, a_size.x, a_size.y});
    // A LayoutSize is added only when a case asks for one. A single component of -1 leaves that
    // axis to the element.
    if (a_preferred != Vec2{-1, -1} || a_flexible != Vec2{-1, -1}) {
      LayoutSize* size = child->AddComponent<LayoutSize>();
      size->SetPreferred(a_preferred);
      size->SetFlexible(a_flexible);
    }
    return child->GetComponent<UiRect>();
  }
  Vec2 m_origin;
};

TEST_F(LayoutTest, GroupsPlaceTheirChildren) {
  using Boxes = std::vector<std::tuple<float, float, float, float>>;
  struct Case {
    const char* name;
    std::function<void(SceneObject& a_group, std::vector<UiRect*>& a_children)> build;
    Boxes expected;
  };
  const Case cases[] = {
      {"column keeps child sizes, with padding and spacing",
       [this](SceneObject& g, std::vector<UiRect*>& c) {
         // Each step down is a height of 20 plus the spacing of 4, starting at the top padding: 5,
         // 29, 53.
         auto* layout = g.AddComponent<VerticalLayout>();
         layout->SetPadding({10, 10, 5, 5});
         layout->SetSpacing(4);
         for (int i = 0; i < 3; ++i) c.push_back(Child(&g, {50, 20}));
       },
       {{10, 5, 50, 20}, {10, 29, 50, 20}, {10, 53, 50, 20}}},
      {"column centred both ways",
       [this](SceneObject& g, std::vector<UiRect*>& c) {
         // Heights total 60 of 100, so half of the remaining 40 lies above the first child;
         // across, (200 - 50) / 2 = 75.
         g.AddComponent<VerticalLayout>()->SetAlignment(ChildAlignment::MiddleCenter);
         for (int i = 0; i < 3; ++i) c.push_back(Child(&g, {50, 20}));
       },
       {{75, 20, 50, 20}, {75, 40, 50, 20}, {75, 60, 50, 20}}},
      {"column controlling sizes: preferred heights, full width",
       [this](SceneObject& g, std::vector<UiRect*>& c) {
         auto* layout = g.AddComponent<VerticalLayout>();
         layout->SetControlChildSize(true, true);
         // Expansion is on for the width alone, so the 40 units left below the children are not
         // shared out.
         layout->SetForceExpand(true, false);
         c.push_back(Child(&g, {1, 1}, {-1, 10}));
         c.push_back(Child(&g, {1, 1}, {-1, 30}));
         c.push_back(Child(&g, {1, 1}, {-1, 20}));
       },
       {{0, 0, 200, 10}, {0, 10, 200, 30}, {0, 40, 200, 20}}},
      {"row sharing free room by flexible size",
       [this](SceneObject& g, std::vector<UiRect*>& c) {
         auto* layout = g.AddComponent<HorizontalLayout>();
         layout->SetControlChildSize(true, false);
         // Preferred widths total 80 of 200. The spare 120 is split 1 to 3, adding 30 and 90, and
         // the third child stays at 40. Heights are not controlled, so they remain 10.
         c.push_back(Child(&g, {1, 10}, {20, -1}, {1, -1}));
         c.push_back(Child(&g, {1, 10}, {20, -1}, {3, -1}));
         c.push_back(Child(&g, {1, 10}, {40, -1}));
       },
       {{0, 0, 50, 10}, {50, 0, 110, 10}, {160, 0, 40, 10}}},
      {"row with force expand shares evenly",
       [this](SceneObject& g, std::vector<UiRect*>& c) {
         auto* layout = g.AddComponent<HorizontalLayout>();
         layout->SetControlChildSize(true, true);
         layout->SetForceExpand(true, true);
         layout->SetSpacing(10);
         // Three widths of 20 and two gaps of 10 use 80, so each child gains 40 and becomes 60
         // wide, with starts 70 apart.
         for (int i = 0; i < 3; ++i) c.push_back(Child(&g, {1, 1}, {20, 20}));
       },
       {{0, 0, 60, 100}, {70, 0, 60, 100}, {140, 0, 60, 100}}},
      {"row aligned to the lower right",
       [this](SceneObject& g, std::vector<UiRect*>& c) {
         // The row is 90 wide, so it starts at 200 - 90 = 110, and each child's top is at 100 - 10
         // = 90.
         g.AddComponent<HorizontalLayout>()->SetAlignment(ChildAlignment::LowerRight);
         for (int i = 0; i < 3; ++i) c.push_back(Child(&g, {30, 10}));
       },
       {{110, 90, 30, 10}, {140, 90, 30, 10}, {170, 90, 30, 10}}},
      {"grid of two columns",
       [this](SceneObject& g, std::vector<UiRect*>& c) {
         auto* grid = g.AddComponent<GridLayout>();
         grid->SetCellSize({40, 30});
         grid->SetSpacing({5, 5});
         grid->SetConstraint(GridLayout::Constraint::FixedColumns, 2);
         // The 1x1 child sizes are ignored, as a grid gives each child the cell size. The third
         // child wraps to y = 30 + 5.
         for (int i = 0; i < 3; ++i) c.push_back(Child(&g, {1, 1}));
       },
       {{0, 0, 40, 30}, {45, 0, 40, 30}, {0, 35, 40, 30}}},
      {"flexible grid fits columns to the width",
       [this](SceneObject& g, std::vector<UiRect*>& c) {
         auto* grid = g.AddComponent<GridLayout>();
         grid->SetCellSize({90, 30});
         grid->SetSpacing({10, 0});
         for (int i = 0; i < 3; ++i) c.push_back(Child(&g, {1, 1}));
       },
       {{0, 0, 90, 30}, {100, 0, 90, 30}, {0, 30, 90, 30}}},
      {"inactive and ignored children take no place",
       [this](SceneObject& g, std::vector<UiRect*>& c) {
         g.AddComponent<VerticalLayout>();
         // The first two children are left out of the result list; their effect shows in the third
         // one landing at the very top.
         Child(&g, {50, 20})->Owner().SetActive(false);
         UiRect* ignored = Child(&g, {50, 20});
         ignored->Owner().AddComponent<LayoutSize>()->SetIgnoreLayout(true);
         c.push_back(Child(&g, {50, 20}));
       },
       {{0, 0, 50, 20}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* group = MakeGroup();
    std::vector<UiRect*> children;
    c.build(*group, children);
    // Rectangles are read straight away, so the layout has to be run here and not left to a later
    // frame.
    Layout::RebuildNow(*group->GetComponent<UiRect>());
    Boxes boxes;
    for (const UiRect* child : children) {
      const Box b = BoxOf(*child);
      // Rounding to hundredths lets the exact tuple comparison ignore small float errors.
      boxes.emplace_back(std::round(b.x * 100) / 100, std::round(b.y * 100) / 100, std::round(b.w * 100) / 100,
                         std::round(b.h * 100) / 100);
    }
    EXPECT_EQ(boxes, c.expected);
  }
}

TEST_F(LayoutTest, FitterTakesThePreferredSizeOfNestedGroups) {
  SceneObject* group = MakeGroup();
  UiRect* rect = group->GetComponent<UiRect>();
  auto* column = group->AddComponent<VerticalLayout>();
  column->SetPadding({0, 0, 10, 10});
  column->SetSpacing(5);
  column->SetControlChildSize(true, true);
  group->AddComponent<SizeFitter>()->SetFit(SizeFitter::Fit::Preferred, SizeFitter::Fit::Preferred);
  for (int i = 0; i < 2; ++i) {
    SceneObject* row = MakeRect(group, "row", {0, 0, 1, 1});
    auto* cells = row->AddComponent<HorizontalLayout>();
    cells->SetSpacing(2);
    MakeRect(row, "a", {0, 0, 30, 40});
    MakeRect(row, "b", {0, 0, 50, 20});
  }
  // The label's own rectangle is 1x1, so the expected height is reached only if the column uses
  // its preferred text size.
  Label* label = MakeRect(group, "label", {0, 0, 1, 1})->AddComponent<Label>();
  label->SetText("wide label text");
  label->SetFontSize(20);
  Layout::RebuildNow(*rect);
  const Vec2 text = label->PreferredSize();
  // A row is 30 + 2 + 50 = 82 wide and as high as its taller cell, 40. The text size is asked of
  // the label, so the expectation does not depend on font metrics.
  EXPECT_FLOAT_EQ(rect->Width(), std::max(82.0f, text.x));
  EXPECT_FLOAT_EQ(rect->Height(), 10 + 40 + 5 + 40 + 5 + text.y + 10);
}

}  // namespace
}  // namespace engine
