/*
 * Picks one of two scroll views when a drag starts and sends the rest of that drag to the same
 * one. OnBeginDrag() stores the choice in routeToParent, and Route() turns it into a view for
 * OnDrag() and OnEndDrag(). Press and release both set the route back to the child. OnScroll()
 * decides each wheel step by itself and leaves the stored route alone.
 */
#include "game/core/ui/widgets/nested_scroll_forwarder.h"

#include <cmath>

#include "platform/engine/ui/scroll_view.h"
#include "platform/engine/ui/ui_rect.h"

namespace game {

void NestedScrollForwarder::OnCreate() {
  if (!childScrollRect) childScrollRect = GetComponent<engine::ScrollView>();
}

engine::ScrollView* NestedScrollForwarder::Route() const {
  return routeToParent ? parentScrollRect.Get() : childScrollRect.Get();
}

void NestedScrollForwarder::OnPotentialDrag(engine::PointerEvent& a_event) {
  routeToParent = false;
  // Both views hear of the press, since the direction of the drag is not known yet.
  if (engine::ScrollView* child = childScrollRect.Get()) child->OnPotentialDrag(a_event);
  if (engine::ScrollView* parent = parentScrollRect.Get()) parent->OnPotentialDrag(a_event);
}

void NestedScrollForwarder::OnBeginDrag(engine::PointerEvent& a_event) {
  if (!parentScrollRect || !childScrollRect) return;
  // The movement since the press, which is what passed the drag threshold.
  const engine::Vec2 moved = a_event.position - a_event.pressPosition;
  // Written as a negation so that a tie, such as (7, 7), goes to the parent.
  routeToParent = !(std::fabs(moved.x) > std::fabs(moved.y));
  Route()->OnBeginDrag(a_event);
}

void NestedScrollForwarder::OnDrag(engine::PointerEvent& a_event) {
  if (engine::ScrollView* view = Route()) view->OnDrag(a_event);
}

void NestedScrollForwarder::OnEndDrag(engine::PointerEvent& a_event) {
  if (engine::ScrollView* view = Route()) view->OnEndDrag(a_event);
  routeToParent = false;
}

void NestedScrollForwarder::OnScroll(engine::PointerEvent& a_event) {
  engine::ScrollView* parent = parentScrollRect.Get();
  engine::ScrollView* child = childScrollRect.Get();
  if (!parent || !child) return;
  const bool toParent = std::fabs(a_event.scrollDelta.y) >= std::fabs(a_event.scrollDelta.x);
  (toParent ? parent : child)->OnScroll(a_event);
}

}  // namespace game
