#pragma once
// UiRect: the rectangle of a UI element inside its parent's rectangle.
//
// The anchors (minimum and maximum, fractions of the parent's rectangle) fix a reference
// area in the parent; the size is that area's size plus the size offset. The pivot (a
// fraction of the element's own rectangle) is where the element sits and turns: its
// position is the anchor reference point plus the anchored position. The element's
// Transform holds the result as its local position, so that world positions, scale and
// rotation work as for any object. Moving the Transform directly (dragging, reparenting)
// moves the anchored position with it. An element whose parent has no UiRect treats the
// parent's rectangle as a point at the parent's origin.

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/render/geometry.h"

namespace engine {

class Canvas;

class UiRect : public Component {
 public:
  Vec2 AnchorMin() const { return m_anchorMin; }
  Vec2 AnchorMax() const { return m_anchorMax; }
  void SetAnchorMin(Vec2 a_anchor);
  void SetAnchorMax(Vec2 a_anchor);
  void SetAnchors(Vec2 a_min, Vec2 a_max);
  Vec2 Pivot() const { return m_pivot; }
  // Changes the pivot keeping the anchored position (the rectangle moves about its new pivot).
  void SetPivot(Vec2 a_pivot);
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 a_position);
  Vec2 SizeOffset() const { return m_sizeOffset; }
  void SetSizeOffset(Vec2 a_size);

  // The rectangle in the element's own space: the pivot is the origin.
  Rect LocalRect() const;
  Vec2 Size() const;
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  // Sets the size along one axis (0 x, 1 y) under the current anchors.
  void SetAxisSize(int a_axis, float a_size);
  void SetSize(Vec2 a_size);

  UiRect* ParentRect() const;
  Vec2 ParentSize() const;
  // The rectangle's corners in world space (bottom-left, bottom-right, top-right, top-left).
  Quad WorldCorners() const;
  // The canvas at the root of this element's tree, or null.
  Canvas* RootCanvas() const;
  // The local point under a screen point (pixels, y up); false without a canvas to map it.
  bool ScreenToLocal(Vec2 a_screen, Vec2& o_local) const;

  // Engine internals: writes the Transform's local position from the anchored position,
  // first taking up a move of the Transform made from outside.
  void ApplyPlacement();

 protected:
  bool ShapesLayout() const override { return true; }

 private:
  Vec2 ReferencePoint() const;
  void PullFromTransform() const;
  void WritePlacement();

  Vec2 m_anchorMin{0.5f, 0.5f};
  Vec2 m_anchorMax{0.5f, 0.5f};
  Vec2 m_pivot{0.5f, 0.5f};
  Vec2 m_sizeOffset{100.0f, 100.0f};
  mutable Vec2 m_anchoredPosition;
  // The parent's UiRect as last found, for the object that was the parent then.
  mutable const SceneObject* m_parentSeen = nullptr;
  mutable Ref<UiRect> m_parentRect;
  mutable Vec2 m_written{NAN, NAN};  // the local position last written; NaN: never
};

}  // namespace engine
