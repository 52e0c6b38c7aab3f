/*
 * Works out an element's size and position from its parent's rectangle on request and keeps the
 * Transform in step with the result. Sizes are not stored: each call walks up through the parents.
 * Position is held twice, as the anchored position and as the Transform's local position;
 * m_written remembers the last value written, so a difference reveals a move made from outside.
 * Setters take up such a move first, then change their field, then write the placement.
 */
#include "platform/engine/ui/ui_rect.h"

#include "platform/engine/ui/canvas.h"

namespace engine {

UiRect* UiRect::ParentRect() const {
  // Sizes walk up the tree many times a frame: keep the parent's rectangle while the parent
  // stays the same object and the rectangle lives.
  const SceneObject* parent = Owner().Parent();
  if (!parent) return nullptr;
  // The stored address is only compared. Should another object reuse it, the ref to the old
  // rectangle is empty and the lookup runs again.
  if (parent == m_parentSeen) {
    if (UiRect* cached = m_parentRect.Get()) return cached;
  }
  UiRect* found = parent->GetComponent<UiRect>();
  m_parentSeen = parent;
  m_parentRect = found;
  return found;
}

Vec2 UiRect::ParentSize() const {
  const UiRect* parent = ParentRect();
  return parent ? parent->Size() : Vec2{};
}

Vec2 UiRect::Size() const {
  const Vec2 parent = ParentSize();
  return {(m_anchorMax.x - m_anchorMin.x) * parent.x + m_sizeOffset.x,
          (m_anchorMax.y - m_anchorMin.y) * parent.y + m_sizeOffset.y};
}

Rect UiRect::LocalRect() const {
  const Vec2 size = Size();
  return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

Vec2 UiRect::ReferencePoint() const {
  const UiRect* parent = ParentRect();
  if (!parent) return {};
  const Rect area = parent->LocalRect();
  // For a parent area of (-200, -100, 400, 200), anchors (0, 1) and (1, 1) and pivot (0.5, 1), lo
  // is (-200, 100), hi is (200, 100) and the result is (0, 100).
  const Vec2 lo{area.x + m_anchorMin.x * area.width, area.y + m_anchorMin.y * area.height};
  const Vec2 hi{area.x + m_anchorMax.x * area.width, area.y + m_anchorMax.y * area.height};
  return {lo.x + (hi.x - lo.x) * m_pivot.x, lo.y + (hi.y - lo.y) * m_pivot.y};
}

void UiRect::PullFromTransform() const {
  const Vec2 local = GetTransform().LocalPosition().XY();
  // A parent's resize alone leaves these equal and so keeps the anchored position. The initial NaN
  // equals nothing, so the first call always reads the Transform.
  if (local == m_written) return;
  m_anchoredPosition = local - ReferencePoint();
  m_written = local;
}

void UiRect::WritePlacement() {
  const Vec2 local = ReferencePoint() + m_anchoredPosition;
  Transform& transform = GetTransform();
  transform.SetLocalPosition({local, transform.LocalPosition().z});
  m_written = local;
}

void UiRect::ApplyPlacement() {
  PullFromTransform();
  WritePlacement();
}

Vec2 UiRect::AnchoredPosition() const {
  PullFromTransform();
  return m_anchoredPosition;
}

void UiRect::SetAnchoredPosition(Vec2 a_position) {
  PullFromTransform();
  m_anchoredPosition = a_position;
  WritePlacement();
}

void UiRect::SetAnchorMin(Vec2 a_anchor) { SetAnchors(a_anchor, m_anchorMax); }

void UiRect::SetAnchorMax(Vec2 a_anchor) { SetAnchors(m_anchorMin, a_anchor); }

void UiRect::SetAnchors(Vec2 a_min, Vec2 a_max) {
  // Has to come before the anchors change: an outside move is measured from the reference point
  // that the old anchors give.
  PullFromTransform();
  if (a_min != m_anchorMin || a_max != m_anchorMax) LayoutStamp::Raise();
  m_anchorMin = a_min;
  m_anchorMax = a_max;
  WritePlacement();
}

void UiRect::SetPivot(Vec2 a_pivot) {
  PullFromTransform();
  if (a_pivot != m_pivot) LayoutStamp::Raise();
  m_pivot = a_pivot;
  WritePlacement();
}

void UiRect::SetSizeOffset(Vec2 a_size) {
  PullFromTransform();
  if (a_size != m_sizeOffset) LayoutStamp::Raise();
  m_sizeOffset = a_size;
  WritePlacement();  // children's reference points move; the own reference does not
}

void UiRect::SetAxisSize(int a_axis, float a_size) {
  const Vec2 parent = ParentSize();
  Vec2 delta = m_sizeOffset;
  if (a_axis == 0) {
    // Solves Size() for the offset: under a 400 wide parent with anchors 0.25 and 0.75, a width of
    // 300 needs 300 - 200 = 100.
    delta.x = a_size - (m_anchorMax.x - m_anchorMin.x) * parent.x;
  } else {
    delta.y = a_size - (m_anchorMax.y - m_anchorMin.y) * parent.y;
  }
  SetSizeOffset(delta);
}

void UiRect::SetSize(Vec2 a_size) {
  SetAxisSize(0, a_size.x);
  SetAxisSize(1, a_size.y);
}

Quad UiRect::WorldCorners() const { return TransformRect(GetTransform().LocalToWorld(), LocalRect()); }

Canvas* UiRect::RootCanvas() const { return Canvas::Of(Owner()); }

bool UiRect::ScreenToLocal(Vec2 a_screen, Vec2& o_local) const {
  const Canvas* canvas = RootCanvas();
  // On failure o_local keeps the caller's value.
  if (!canvas) return false;
  Affine2 toScreen;
  if (!canvas->WorldToScreenMap(toScreen)) return false;
  o_local = (toScreen * GetTransform().LocalToWorld()).Inverse().Apply(a_screen);
  return true;
}

}  // namespace engine
