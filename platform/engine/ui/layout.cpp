/*
 * Measures UI elements and places them inside their parent's rectangle. Layout::SizesOf gathers an
 * element's sizes, asking a group to Measure its children, which calls SizesOf again further down;
 * nothing is cached between calls. LayOutObject then lets the fitter set the object's own
 * rectangle before the group's Arrange divides it among the children. Measuring goes up from the
 * leaves, while placing goes down from the root, so parents must be handled before their children.
 */
#include "platform/engine/ui/layout.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/ui_rect.h"

namespace engine {
namespace {

// A disabled or inactive component counts as absent, so switching off a group, fitter or size
// override removes its effect without removing the component.
template <class T>
T* LiveComponent(const SceneObject& a_object) {
  T* component = a_object.GetComponent<T>();
  return component && component->IsActiveAndEnabled() ? component : nullptr;
}

// The reference overload lets callers assign to a chosen axis; the const one also accepts the
// temporaries that getters such as LayoutSize::Min return.
float& Axis(Vec2& a_v, int a_axis) { return a_axis == 0 ? a_v.x : a_v.y; }
float Axis(const Vec2& a_v, int a_axis) { return a_axis == 0 ? a_v.x : a_v.y; }

}  // namespace

std::vector<UiRect*> LayoutGroup::LaidOutChildren() const {
  std::vector<UiRect*> children;
  const SceneObject& owner = Owner();
  for (std::size_t i = 0; i < owner.ChildCount(); ++i) {
    SceneObject* child = owner.Child(i);
    if (!child->ActiveSelf()) continue;
    UiRect* rect = child->GetComponent<UiRect>();
    if (!rect) continue;
    if (const LayoutSize* size = LiveComponent<LayoutSize>(*child); size && size->IgnoreLayout()) continue;
    children.push_back(rect);
  }
  return children;
}

// Relies on the order of ChildAlignment, three columns by three rows. MiddleRight is 5: 5 % 3 = 2
// gives 1.0 across, and 5 / 3 = 1 gives 0.5 down.
Vec2 LayoutGroup::AlignmentShare() const {
  const int a = static_cast<int>(m_alignment);
  return {static_cast<float>(a % 3) * 0.5f, static_cast<float>(a / 3) * 0.5f};
}

// With both anchors on the parent's top-left corner, the size offset is the full size. The
// position names the child's pivot with y pointing up, so the downward a_y is negated: a 50x20
// child with a centred pivot at (10, 5) gets (35, -15).
void LayoutGroup::Place(UiRect& a_child, float a_x, float a_y, Vec2 a_size) const {
  a_child.GetTransform().SetShapesLayout();
  a_child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  a_child.SetSizeOffset(a_size);
  const Vec2 pivot = a_child.Pivot();
  a_child.SetAnchoredPosition({a_x + pivot.x * a_size.x, -(a_y + (1.0f - pivot.y) * a_size.y)});
}

// Sums the children along the axis and takes the largest across it. On an axis without size
// control a child's current size stands for both its minimum and preferred size, as Arrange will
// leave it unchanged.
LayoutSizes LinearLayout::Measure() const {
  const int along = m_axis;
  const int cross = 1 - m_axis;
  const Vec2 padding{m_padding.left + m_padding.right, m_padding.top + m_padding.bottom};
  LayoutSizes sizes;
  const std::vector<UiRect*> children = LaidOutChildren();
  float sumPreferred = 0.0f, sumMin = 0.0f, maxPreferred = 0.0f, maxMin = 0.0f;
  for (UiRect* child : children) {
    const LayoutSizes own = Layout::SizesOf(child->Owner());
    const Vec2 current = child->Size();
    const float preferredAlong = m_control[along] ? std::max(Axis(own.preferred, along), Axis(own.min, along)) : Axis(current, along);
    const float minAlong = m_control[along] ? Axis(own.min, along) : Axis(current, along);
    const float preferredCross = m_control[cross] ? std::max(Axis(own.preferred, cross), Axis(own.min, cross)) : Axis(current, cross);
    const float minCross = m_control[cross] ? Axis(own.min, cross) : Axis(current, cross);
    sumPreferred += preferredAlong;
    sumMin += minAlong;
    maxPreferred = std::max(maxPreferred, preferredCross);
    maxMin = std::max(maxMin, minCross);
  }
  // The empty check matters because size() is unsigned and subtracting 1 from zero would wrap to a
  // huge count.
  const float gaps = children.empty() ? 0.0f : m_spacing * static_cast<float>(children.size() - 1);
  Axis(sizes.preferred, along) = Axis(padding, along) + sumPreferred + gaps;
  Axis(sizes.min, along) = Axis(padding, along) + sumMin + gaps;
  Axis(sizes.preferred, cross) = Axis(padding, cross) + maxPreferred;
  Axis(sizes.min, cross) = Axis(padding, cross) + maxMin;
  return sizes;
}

void LinearLayout::Arrange() {
  UiRect* rect = GetComponent<UiRect>();
  if (!rect) return;
  const int along = m_axis;
  const int cross = 1 - m_axis;
  const Vec2 size = rect->Size();
  // Start and end padding per axis, measured from the top-left corner.
  const Vec2 start{m_padding.left, m_padding.top};
  const Vec2 inner{size.x - m_padding.left - m_padding.right, size.y - m_padding.top - m_padding.bottom};
  const std::vector<UiRect*> children = LaidOutChildren();

  struct Slot {
    float along, cross, weight;
  };
  std::vector<Slot> slots;
  float total = 0.0f;
  float weights = 0.0f;
  for (UiRect* child : children) {
    const LayoutSizes own = Layout::SizesOf(child->Owner());
    const Vec2 current = child->Size();
    Slot slot{Axis(current, along), Axis(current, cross), 0.0f};
    if (m_control[along]) {
      slot.along = std::max(Axis(own.preferred, along), Axis(own.min, along));
      // Force expand raises the weight to at least 1, so children with no flexible size share
      // evenly while larger flexible values still get more.
      slot.weight = m_expand[along] ? std::max(Axis(own.flexible, along), 1.0f) : Axis(own.flexible, along);
    }
    if (m_control[cross]) {
      const bool fill = m_expand[cross] || Axis(own.flexible, cross) > 0.0f;
      // A filling child takes exactly the inner extent, even where that is below its minimum.
      slot.cross = fill ? Axis(inner, cross) : std::max(Axis(own.preferred, cross), Axis(own.min, cross));
    }
    total += slot.along;
    weights += slot.weight;
    slots.push_back(slot);
  }
  if (!slots.empty()) total += m_spacing * static_cast<float>(slots.size() - 1);
  const float extra = Axis(inner, along) - total;
  if (extra > 0.0f && weights > 0.0f) {
    // Free room is split by weight. In a 200-wide row with preferred widths 20, 20 and 40 and
    // weights 1, 3 and 0, the spare 120 adds 30, 90 and 0, giving 50, 110 and 40. Children are not
    // shrunk when there is too little room.
    for (Slot& slot : slots) slot.along += extra * slot.weight / weights;
    total = Axis(inner, along);
  }
  const Vec2 share = AlignmentShare();
  // Clamping the leftover at zero makes an overfull line start at the padding and run past the far
  // end, whatever the alignment.
  float position = Axis(start, along) + std::max(0.0f, Axis(inner, along) - total) * Axis(share, along);
  for (std::size_t i = 0; i < children.size(); ++i) {
    const Slot& slot = slots[i];
    // Leftover across the line is not clamped: a centred child 120 high in 100 starts at -10 and
    // overhangs both sides equally.
    const float crossPosition = Axis(start, cross) + (Axis(inner, cross) - slot.cross) * Axis(share, cross);
    if (along == 0) {
      Place(*children[i], position, crossPosition, {slot.along, slot.cross});
    } else {
      Place(*children[i], crossPosition, position, {slot.cross, slot.along});
    }
    position += slot.along + m_spacing;
  }
}

void GridLayout::SetConstraint(Constraint a_constraint, int a_count) {
  LayoutStamp::Raise();
  m_constraint = a_constraint;
  // Keeping the count at 1 or more makes the divisions in Grid well defined.
  m_count = std::max(a_count, 1);
}

std::pair<int, int> GridLayout::Grid(int a_children) const {
  if (a_children <= 0) return {0, 0};
  int columns = 1;
  if (m_constraint == Constraint::FixedColumns) {
    columns = m_count;
  } else if (m_constraint == Constraint::FixedRows) {
    // Rounds up so that the last column may be partly filled: 5 children in 2 rows need (5 + 1) /
    // 2 = 3 columns.
    columns = (a_children + m_count - 1) / m_count;
  } else if (const UiRect* rect = GetComponent<UiRect>()) {
    const float inner = rect->Width() - m_padding.left - m_padding.right;
    const float step = m_cell.x + m_spacing.x;
    // Adding one spacing to the width cancels the gap that the last column does not need. Width
    // 200, cells of 90 and spacing 10 give 210 / 100, so 2 columns. The small tolerance keeps an
    // exact fit from losing a column to rounding.
    if (step > 0.0f) columns = std::max(1, static_cast<int>(std::floor((inner + m_spacing.x + 1e-3f) / step)));
  }
  // Unused columns are dropped, so the block that Arrange aligns is only as wide as its longest
  // row.
  columns = std::min(columns, a_children);
  const int rows = (a_children + columns - 1) / columns;
  return {columns, rows};
}

// Under the Flexible constraint the column count comes from the current width, so the measured
// size changes with the rectangle.
LayoutSizes GridLayout::Measure() const {
  const auto [columns, rows] = Grid(static_cast<int>(LaidOutChildren().size()));
  LayoutSizes sizes;
  sizes.preferred = {m_padding.left + m_padding.right + columns * m_cell.x + std::max(columns - 1, 0) * m_spacing.x,
                     m_padding.top + m_padding.bottom + rows * m_cell.y + std::max(rows - 1, 0) * m_spacing.y};
  sizes.min = sizes.preferred;
  return sizes;
}

void GridLayout::Arrange() {
  UiRect* rect = GetComponent<UiRect>();
  if (!rect) return;
  const std::vector<UiRect*> children = LaidOutChildren();
  const auto [columns, rows] = Grid(static_cast<int>(children.size()));
  if (columns == 0) return;
  const Vec2 size = rect->Size();
  const Vec2 inner{size.x - m_padding.left - m_padding.right, size.y - m_padding.top - m_padding.bottom};
  const Vec2 block{columns * m_cell.x + (columns - 1) * m_spacing.x, rows * m_cell.y + (rows - 1) * m_spacing.y};
  const Vec2 share = AlignmentShare();
  const float x0 = m_padding.left + std::max(0.0f, inner.x - block.x) * share.x;
  const float y0 = m_padding.top + std::max(0.0f, inner.y - block.y) * share.y;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const int column = static_cast<int>(i) % columns;
    const int row = static_cast<int>(i) / columns;
    Place(*children[i], x0 + column * (m_cell.x + m_spacing.x), y0 + row * (m_cell.y + m_spacing.y), m_cell);
  }
}

void SizeFitter::Apply() {
  UiRect* rect = GetComponent<UiRect>();
  if (!rect) return;
  const LayoutSizes sizes = Layout::SizesOf(Owner());
  for (int axis = 0; axis < 2; ++axis) {
    if (m_fit[axis] == Fit::Unconstrained) continue;
    const Vec2& source = m_fit[axis] == Fit::Preferred ? sizes.preferred : sizes.min;
    rect->SetAxisSize(axis, Axis(source, axis));
  }
}

LayoutSizes Layout::SizesOf(const SceneObject& a_object) {
  LayoutSizes sizes;
  if (const LayoutGroup* group = LiveComponent<LayoutGroup>(a_object)) {
    sizes = group->Measure();
  } else if (const Graphic* graphic = LiveComponent<Graphic>(a_object)) {
    sizes.preferred = graphic->PreferredSize();
  }
  // Applied last and per axis, so an override can replace one number, say the height, and leave
  // the measured width in place.
  if (const LayoutSize* own = LiveComponent<LayoutSize>(a_object)) {
    for (int axis = 0; axis < 2; ++axis) {
      if (Axis(own->Min(), axis) >= 0.0f) Axis(sizes.min, axis) = Axis(own->Min(), axis);
      if (Axis(own->Preferred(), axis) >= 0.0f) Axis(sizes.preferred, axis) = Axis(own->Preferred(), axis);
      if (Axis(own->Flexible(), axis) >= 0.0f) Axis(sizes.flexible, axis) = Axis(own->Flexible(), axis);
    }
  }
  return sizes;
}

void Layout::LayOutObject(SceneObject& a_object) {
  // The fitter must come first, since Arrange reads the rectangle size that Apply may change.
  if (SizeFitter* fitter = LiveComponent<SizeFitter>(a_object)) fitter->Apply();
  if (LayoutGroup* group = LiveComponent<LayoutGroup>(a_object)) group->Arrange();
}

void Layout::RebuildNow(UiRect& a_root) {
  a_root.Owner().Visit([](SceneObject& a_object) { LayOutObject(a_object); }, false);
}

}  // namespace engine
