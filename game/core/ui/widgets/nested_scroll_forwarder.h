#pragma once
// NestedScrollForwarder: shares the drags and wheel steps of a scroll view nested in another
// (a sideways strip inside an upright list) between the two. It takes its object's drag and
// scroll events for itself (a DragRouter) and hands each drag, whole, to one of the views: a
// drag that starts mostly sideways goes to the child, any other (an exact diagonal included)
// to the parent. A wheel step goes to the parent unless it is mostly sideways.
//
// Rules: the child is the scroll view on the same object unless set. Drag starts and wheel
// steps are ignored while either view is unset; the drag events that follow go to the child.

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/input/pointer_receivers.h"

namespace engine {
class ScrollView;
}

namespace game {

class NestedScrollForwarder : public engine::Component,
                              public engine::DragRouter,
                              public engine::PotentialDragReceiver,
                              public engine::BeginDragReceiver,
                              public engine::DragReceiver,
                              public engine::EndDragReceiver,
                              public engine::ScrollReceiver {
 public:
  engine::Ref<engine::ScrollView> parentScrollRect;
  engine::Ref<engine::ScrollView> childScrollRect;
  bool routeToParent = false;  // the route of the drag in progress

  void OnPotentialDrag(engine::PointerEvent& a_event) override;
  void OnBeginDrag(engine::PointerEvent& a_event) override;
  void OnDrag(engine::PointerEvent& a_event) override;
  void OnEndDrag(engine::PointerEvent& a_event) override;
  void OnScroll(engine::PointerEvent& a_event) override;

 protected:
  void OnCreate() override;

 private:
  engine::ScrollView* Route() const;
};

}  // namespace game
