#pragma once
// Layouts: components that size and place the children of a UiRect.
//
// A layout group arranges its active children (those with a UiRect that a LayoutSize does
// not exclude) inside its rectangle less the padding: in a column, in a row, or in a grid
// of fixed cells. With child size control on an axis, a child gets its preferred size
// there (and shares out the free room by its flexible size, or evenly with force expand);
// otherwise it keeps its own size. Leftover room is placed by the child alignment.
// Children placed by a group are anchored at the group's top-left corner.
//
// Preferred sizes come, per axis, from a LayoutSize when it sets one, else from a layout
// group on the object, else from its graphic (a label's text, an image's sprite), else 0.
// A SizeFitter sets its own rectangle to the preferred size (a list's content).
//
// Canvases lay out before drawing and before pointer events, and frames that draw nothing
// lay out while LayoutStamp moves (every setter here raises it); RebuildNow does it at once
// for one subtree, for code that reads sizes right after changing children.

#include "platform/engine/core/component.h"
#include "platform/engine/core/layout_stamp.h"
#include "platform/engine/render/geometry.h"

namespace engine {

class UiRect;

struct Padding {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
};

enum class ChildAlignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// Min, preferred and flexible sizes of one element.
struct LayoutSizes {
  Vec2 min;
  Vec2 preferred;
  Vec2 flexible;
};

class LayoutGroup : public Component {
 public:
  Padding GetPadding() const { return m_padding; }
  void SetPadding(Padding a_padding) {
    LayoutStamp::Raise();
    m_padding = a_padding;
  }
  ChildAlignment Alignment() const { return m_alignment; }
  void SetAlignment(ChildAlignment a_alignment) {
    LayoutStamp::Raise();
    m_alignment = a_alignment;
  }

  // Places the children now.
  virtual void Arrange() = 0;
  // The group's own sizes from its children.
  virtual LayoutSizes Measure() const = 0;

 protected:
  bool ShapesLayout() const override { return true; }
  std::vector<UiRect*> LaidOutChildren() const;
  // Horizontal and vertical share of the leftover room before the children (0 to 1).
  Vec2 AlignmentShare() const;
  // Puts a child's rectangle at (x, y) from the group's top-left corner, size given.
  void Place(UiRect& a_child, float a_x, float a_y, Vec2 a_size) const;

  Padding m_padding;
  ChildAlignment m_alignment = ChildAlignment::UpperLeft;
};

// Children in a line: a column (VerticalLayout) or a row (HorizontalLayout).
class LinearLayout : public LayoutGroup {
 public:
  float Spacing() const { return m_spacing; }
  void SetSpacing(float a_spacing) {
    LayoutStamp::Raise();
    m_spacing = a_spacing;
  }
  bool ControlChildWidth() const { return m_control[0]; }
  bool ControlChildHeight() const { return m_control[1]; }
  void SetControlChildSize(bool a_width, bool a_height) {
    LayoutStamp::Raise();
    m_control[0] = a_width;
    m_control[1] = a_height;
  }
  bool ForceExpandWidth() const { return m_expand[0]; }
  bool ForceExpandHeight() const { return m_expand[1]; }
  void SetForceExpand(bool a_width, bool a_height) {
    LayoutStamp::Raise();
    m_expand[0] = a_width;
    m_expand[1] = a_height;
  }

  void Arrange() override;
  LayoutSizes Measure() const override;

 protected:
  explicit LinearLayout(int a_axis) : m_axis(a_axis) {}

 private:
  int m_axis;  // 0: a row, 1: a column
  float m_spacing = 0.0f;
  bool m_control[2] = {false, false};
  bool m_expand[2] = {false, false};
};

class VerticalLayout : public LinearLayout {
 public:
  VerticalLayout() : LinearLayout(1) {}
};

class HorizontalLayout : public LinearLayout {
 public:
  HorizontalLayout() : LinearLayout(0) {}
};

// Children in cells of one size, filled row by row from the upper left.
class GridLayout : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumns, FixedRows };

  Vec2 CellSize() const { return m_cell; }
  void SetCellSize(Vec2 a_size) {
    LayoutStamp::Raise();
    m_cell = a_size;
  }
  Vec2 Spacing() const { return m_spacing; }
  void SetSpacing(Vec2 a_spacing) {
    LayoutStamp::Raise();
    m_spacing = a_spacing;
  }
  Constraint GetConstraint() const { return m_constraint; }
  // a_count below 1 is taken as 1.
  void SetConstraint(Constraint a_constraint, int a_count = 1);

  void Arrange() override;
  LayoutSizes Measure() const override;

 private:
  // Columns and rows for n children.
  std::pair<int, int> Grid(int a_children) const;

  Vec2 m_cell{100.0f, 100.0f};
  Vec2 m_spacing;
  Constraint m_constraint = Constraint::Flexible;
  int m_count = 1;
};

// LayoutSize: overrides the sizes that layouts read for its element; a negative value leaves
// that size to the element. An ignored element is not placed by its parent's group.
class LayoutSize : public Component {
 public:
  Vec2 Min() const { return m_min; }
  void SetMin(Vec2 a_size) {
    LayoutStamp::Raise();
    m_min = a_size;
  }
  Vec2 Preferred() const { return m_preferred; }
  void SetPreferred(Vec2 a_size) {
    LayoutStamp::Raise();
    m_preferred = a_size;
  }
  Vec2 Flexible() const { return m_flexible; }
  void SetFlexible(Vec2 a_size) {
    LayoutStamp::Raise();
    m_flexible = a_size;
  }
  bool IgnoreLayout() const { return m_ignore; }
  void SetIgnoreLayout(bool a_on) {
    LayoutStamp::Raise();
    m_ignore = a_on;
  }

 protected:
  bool ShapesLayout() const override { return true; }

 private:
  Vec2 m_min{-1.0f, -1.0f};
  Vec2 m_preferred{-1.0f, -1.0f};
  Vec2 m_flexible{-1.0f, -1.0f};
  bool m_ignore = false;
};

// SizeFitter: sets its own rectangle's size to its preferred (or minimum) size per axis.
class SizeFitter : public Component {
 public:
  enum class Fit { Unconstrained, Preferred, Min };
  Fit Horizontal() const { return m_fit[0]; }
  Fit Vertical() const { return m_fit[1]; }
  void SetFit(Fit a_horizontal, Fit a_vertical) {
    LayoutStamp::Raise();
    m_fit[0] = a_horizontal;
    m_fit[1] = a_vertical;
  }
  void Apply();

 protected:
  bool ShapesLayout() const override { return true; }

 private:
  Fit m_fit[2] = {Fit::Unconstrained, Fit::Unconstrained};
};

class Layout {
 public:
  // The sizes layouts read for an object (see the top of this file).
  static LayoutSizes SizesOf(const SceneObject& a_object);
  // Runs fitters and groups of the subtree now, parents before children.
  static void RebuildNow(UiRect& a_root);
  // The layout step of one object: its fitter, then its group.
  static void LayOutObject(SceneObject& a_object);
};

}  // namespace engine
