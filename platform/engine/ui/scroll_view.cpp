/*
 * Moves a content rectangle behind a viewport in response to dragging, the wheel, inertia and
 * direct position setters. ContentBounds expresses the content in the viewport's local space, and
 * CalculateOffset turns it into the correction that closes a gap at an edge; dragging, scrolling
 * and LateUpdate all use that correction. Pointer handlers move the content at once, while
 * LateUpdate springs or coasts it when not dragged, samples the drag velocity and raises the
 * change event.
 */
#include "platform/engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/time/time.h"
#include "platform/engine/ui/ui_rect.h"

namespace engine {
namespace {

float& Axis(Vec2& a_v, int a_axis) { return a_axis == 0 ? a_v.x : a_v.y; }
float Axis(const Vec2& a_v, int a_axis) { return a_axis == 0 ? a_v.x : a_v.y; }

// How far content pulled a_overStretch past its end shows, for a view of a_viewSize.
float RubberDelta(float a_overStretch, float a_viewSize) {
  if (a_viewSize <= 0.0f) return 0.0f;
  // Resistance grows with the pull and the result stays below the view size. A pull of 100 in a
  // view of 200 shows (1 - 1 / 1.275) * 200, about 43.
  return (1.0f - 1.0f / (std::fabs(a_overStretch) * 0.55f / a_viewSize + 1.0f)) * a_viewSize *
         (a_overStretch < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring towards a_target.
float SmoothDamp(float a_current, float a_target, float& a_velocity, float a_smoothTime, float a_dt) {
  const float smooth = std::max(0.0001f, a_smoothTime);
  const float omega = 2.0f / smooth;
  const float x = omega * a_dt;
  // A polynomial approximation of exp(-x), which stays between 0 and 1 for any non-negative step,
  // so long frames do not make the spring blow up.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = a_current - a_target;
  const float temp = (a_velocity + omega * change) * a_dt;
  a_velocity = (a_velocity - omega * temp) * decay;
  float result = a_target + (change + temp) * decay;
  // True when the step reached or passed the target from either side; it then stops there, so the
  // spring does not swing back.
  if ((a_target - a_current > 0.0f) == (result > a_target)) {
    result = a_target;
    a_velocity = 0.0f;
  }
  return result;
}

}  // namespace

UiRect* ScrollView::Viewport() const {
  if (UiRect* viewport = m_viewport.Get()) return viewport;
  return GetComponent<UiRect>();
}

Rect ScrollView::ViewBounds() const {
  const UiRect* viewport = Viewport();
  return viewport ? viewport->LocalRect() : Rect{};
}

// Content smaller than the view is widened to the view size, so it has no hidden part to scroll.
// With a view of 200, a width of 120 and pivot 0.5, the 80 excess moves the left edge by 40; with
// pivot 0 the left edge stays.
Rect ScrollView::ContentBounds() const {
  const UiRect* content = m_content.Get();
  const UiRect* viewport = Viewport();
  if (!content || !viewport) return {};
  const Affine2 toView = viewport->GetTransform().WorldToLocal() * content->GetTransform().LocalToWorld();
  Rect bounds = Bounds(TransformRect(toView, content->LocalRect()));
  // Content smaller than the view keeps to the side its pivot names.
  const Rect view = ViewBounds();
  const Vec2 pivot = content->Pivot();
  if (bounds.width < view.width) {
    const float excess = view.width - bounds.width;
    bounds.x -= excess * pivot.x;
    bounds.width = view.width;
  }
  if (bounds.height < view.height) {
    const float excess = view.height - bounds.height;
    bounds.y -= excess * pivot.y;
    bounds.height = view.height;
  }
  return bounds;
}

// Gives the extra shift needed after moving by a_delta. For a view of 0 to 100 and content of 10
// to 310 it is -10. ContentBounds is at least as large as the view, so both edges cannot show a
// real gap together and one branch per axis is enough.
Vec2 ScrollView::CalculateOffset(Vec2 a_delta) const {
  Vec2 offset;
  if (m_movement == Movement::Unrestricted || !m_content) return offset;
  const Rect view = ViewBounds();
  const Rect content = ContentBounds();
  const bool axes[2] = {m_horizontal, m_vertical};
  for (int axis = 0; axis < 2; ++axis) {
    if (!axes[axis]) continue;
    const float lo = Axis(content.Min(), axis) + Axis(a_delta, axis);
    const float hi = Axis(content.Max(), axis) + Axis(a_delta, axis);
    if (lo > Axis(view.Min(), axis) + 1e-3f) {
      Axis(offset, axis) = Axis(view.Min(), axis) - lo;
    } else if (hi < Axis(view.Max(), axis) - 1e-3f) {
      Axis(offset, axis) = Axis(view.Max(), axis) - hi;
    }
  }
  return offset;
}

void ScrollView::SetContentPosition(Vec2 a_position) {
  UiRect* content = m_content.Get();
  if (!content) return;
  Vec2 position = content->AnchoredPosition();
  if (m_horizontal) position.x = a_position.x;
  if (m_vertical) position.y = a_position.y;
  content->SetAnchoredPosition(position);
}

Vec2 ScrollView::NormalizedPosition() const {
  Vec2 result;
  if (!m_content) return result;
  const Rect view = ViewBounds();
  const Rect content = ContentBounds();
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = Axis(content.Size(), axis) - Axis(view.Size(), axis);
    const float shift = Axis(view.Min(), axis) - Axis(content.Min(), axis);
    // 0 means the low edges meet, 1 the high edges. With a view of 0 to 100 and content of -50 to
    // 250, 200 is hidden and the shift is 50, giving 0.25. With nothing hidden the division is
    // avoided and the answer is 0 or 1.
    Axis(result, axis) = hidden > 1e-3f ? shift / hidden : (shift > 1e-3f ? 1.0f : 0.0f);
  }
  return result;
}

void ScrollView::SetNormalizedAxis(int a_axis, float a_value) {
  UiRect* content = m_content.Get();
  // NaN would spread into the anchored position and could not be scrolled away, so it is refused.
  if (!content || std::isnan(a_value)) return;
  const Rect view = ViewBounds();
  const Rect bounds = ContentBounds();
  const float hidden = Axis(bounds.Size(), a_axis) - Axis(view.Size(), a_axis);
  const float wantedMin = Axis(view.Min(), a_axis) - a_value * hidden;
  Vec2 position = content->AnchoredPosition();
  Axis(position, a_axis) += wantedMin - Axis(bounds.Min(), a_axis);
  content->SetAnchoredPosition(position);
  // Leftover speed would carry the content away from the position just set.
  Axis(m_velocity, a_axis) = 0.0f;
}

void ScrollView::SetNormalizedPosition(Vec2 a_position) {
  SetNormalizedAxis(0, a_position.x);
  SetNormalizedAxis(1, a_position.y);
}

void ScrollView::OnPotentialDrag(PointerEvent& a_event) {
  // Pressing on coasting content stops it, even if no drag follows.
  if (a_event.button == PointerButton::Left) m_velocity = {};
}

void ScrollView::OnBeginDrag(PointerEvent& a_event) {
  const UiRect* viewport = Viewport();
  if (a_event.button != PointerButton::Left || !m_content || !viewport) return;
  if (!viewport->ScreenToLocal(a_event.position, m_pointerStart)) return;
  // Both starting points are kept so OnDrag can compute from them each time; adding up small moves
  // would gather error and lose the pointer's grip after a limit was hit.
  m_contentStart = m_content->AnchoredPosition();
  m_dragging = true;
}

void ScrollView::OnDrag(PointerEvent& a_event) {
  const UiRect* viewport = Viewport();
  if (!m_dragging || !m_content || !viewport) return;
  Vec2 local;
  if (!viewport->ScreenToLocal(a_event.position, local)) return;
  Vec2 position = m_contentStart + (local - m_pointerStart);
  const Vec2 offset = CalculateOffset(position - m_content->AnchoredPosition());
  // This puts the content exactly at its limit. Elastic movement then gives back part of the pull:
  // 100 too far gives an offset of -100, and subtracting the rubber value of about -43 leaves 43
  // showing.
  position += offset;
  if (m_movement == Movement::Elastic) {
    const Rect view = ViewBounds();
    if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, view.width);
    if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, view.height);
  }
  SetContentPosition(position);
}

void ScrollView::OnEndDrag(PointerEvent& a_event) {
  if (a_event.button == PointerButton::Left) m_dragging = false;
}

void ScrollView::OnScroll(PointerEvent& a_event) {
  UiRect* content = m_content.Get();
  if (!content) return;
  Vec2 delta = a_event.scrollDelta;
  // A one-axis view takes the larger wheel axis as its own.
  if (m_vertical && !m_horizontal) {
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0.0f;
  } else if (m_horizontal && !m_vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0.0f;
  }
  Vec2 position = content->AnchoredPosition() - delta * m_sensitivity;
  // The correction is relative to where the content is now, so it must be computed before the
  // position is set. Elastic content may pass the edge here and is pulled back by LateUpdate.
  if (m_movement == Movement::Clamped) position += CalculateOffset(position - content->AnchoredPosition());
  SetContentPosition(position);
}

// Without this, a view disabled in mid-drag would still count as dragged when enabled again, and
// LateUpdate would not spring or coast it.
void ScrollView::OnDisable() {
  m_dragging = false;
  m_velocity = {};
}

void ScrollView::LateUpdate() {
  UiRect* content = m_content.Get();
  if (!content) return;
  const float dt = Time::UnscaledDeltaTime();
  const Vec2 position = content->AnchoredPosition();
  if (dt > 0.0f) {
    const Vec2 offset = CalculateOffset({});
    if (!m_dragging && (offset != Vec2{} || m_velocity != Vec2{})) {
      Vec2 next = position;
      const bool axes[2] = {m_horizontal, m_vertical};
      for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) {
          Axis(m_velocity, axis) = 0.0f;
          continue;
        }
        // Past an edge the spring takes precedence over inertia, starting from the current speed
        // so that the turn is smooth.
        if (m_movement == Movement::Elastic && Axis(offset, axis) != 0.0f) {
          float speed = Axis(m_velocity, axis);
          Axis(next, axis) = SmoothDamp(Axis(position, axis), Axis(position, axis) + Axis(offset, axis), speed, m_elasticity, dt);
          Axis(m_velocity, axis) = std::fabs(speed) < 1.0f ? 0.0f : speed;
        } else if (m_inertia) {
          // Raising to the power of dt makes the slowdown independent of frame rate: a factor of
          // 0.25 per second is 0.5 for half a second, and two such steps give 0.25 again.
          float speed = Axis(m_velocity, axis) * std::pow(m_deceleration, dt);
          // Exponential decay does not reach zero by itself, so speeds below one unit per second
          // are cut off.
          if (std::fabs(speed) < 1.0f) speed = 0.0f;
          Axis(m_velocity, axis) = speed;
          Axis(next, axis) += speed * dt;
        } else {
          Axis(m_velocity, axis) = 0.0f;
        }
      }
      if (m_movement == Movement::Clamped) next += CalculateOffset(next - position);
      SetContentPosition(next);
    }
    if (m_dragging && m_inertia && !std::isnan(m_previousPosition.x)) {
      const Vec2 current = content->AnchoredPosition();
      const Vec2 measured = (current - m_previousPosition) / dt;
      // Blending smooths out uneven pointer samples: a frame of 0.02 s takes in 20% of the new
      // speed. The result is what carries the content on after release.
      m_velocity = Vec2::Lerp(m_velocity, measured, std::min(dt * 10.0f, 1.0f));
    }
  }
  const Vec2 now = content->AnchoredPosition();
  if (now != m_previousPosition) {
    // NaN marks that no position has been recorded. It compares unequal to everything, so the
    // first pass stores the position without raising an event.
    const bool first = std::isnan(m_previousPosition.x);
    // Stored before the event, so content moved by a listener is noticed on the next update.
    m_previousPosition = now;
    if (!first) e_onValueChanged.Raise(NormalizedPosition());
  }
}

}  // namespace engine
