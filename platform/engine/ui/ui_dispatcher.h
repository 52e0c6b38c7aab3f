#pragma once
// UiDispatcher: turns raw pointer and keyboard input into UI events. In each frame's input
// phase it takes the queued input, finds the topmost raycast target under each pointer
// (see canvas_walk.h) and delivers to the receivers of pointer_receivers.h:
//   enter and exit as the pointer moves between elements (the element and its ancestors);
//   down to the nearest element up from the hit with a down receiver, and a potential drag
//   to the nearest with a drag receiver;
//   once the pointer has moved the drag threshold, begin drag, then drag on every move, to
//   that drag element; a begun drag takes the press away from a different pressed element
//   (it gets its up) and rules out the click;
//   on release: up, then the click (when no drag began and the pointer is over the element
//   that would take a click), or drop on the nearest drop receiver up from the element
//   under the pointer and only then end drag on the dragged element;
//   wheel steps to the nearest scroll receiver up from the element under the pointer.
// An element that is destroyed or no longer live gets nothing more; one destroyed at the end
// of the frame (Destroy without immediate) still gets the end of a drag in the same frame.
// A DragRouter on an object takes that object's drag and wheel events for itself.
// Several moves of one pointer queued in a row count as the last of them.
// Keyboard text and keys go to the focused receiver (a text input field).
// One dispatcher exists at a time; widgets reach it through Current().

#include <map>
#include <vector>

#include "platform/engine/core/ref.h"
#include "platform/engine/input/input_queue.h"

namespace engine {

class Runtime;
class Component;

class UiDispatcher {
 public:
  // Registers on a_runtime's input phase.
  explicit UiDispatcher(Runtime& a_runtime);
  ~UiDispatcher();
  UiDispatcher(const UiDispatcher&) = delete;
  UiDispatcher& operator=(const UiDispatcher&) = delete;

  static UiDispatcher* Current();

  InputQueue& Queue() { return m_queue; }
  // Delivers the queued input now (the input phase does this each frame).
  void Process();

  // Pixels a pressed pointer must move before a drag begins.
  float DragThreshold() const { return m_dragThreshold; }
  void SetDragThreshold(float a_pixels) { m_dragThreshold = a_pixels > 0.0f ? a_pixels : 0.0f; }
  bool IsDragging() const;
  // The state of a pointer (the mouse is -1); null when it has not been seen.
  const PointerEvent* Pointer(int a_pointerId) const;

  // Keyboard focus: a component that is also a KeyboardReceiver, or null to clear it.
  void SetFocus(Component* a_receiver);
  Component* Focus() const;
  // Whether a_component holds the focus, live or not.
  bool HoldsFocus(const Component* a_component) const { return a_component && m_focus.Get() == a_component; }
  // Whether the focused element wants text typed (the host turns the system's text input
  // on and off to match).
  bool WantsTextInput() const { return Focus() != nullptr; }
  // Escape, when something has the keyboard focus, goes to it instead of the back request.
  bool TakesEscape() const { return Focus() != nullptr; }

  // Delivery helpers for handlers that pass an event on (a nested scroll forwarding a drag
  // to its parent): the nearest receiver of type R strictly above a_from, or null.
  template <class R>
  static R* ReceiverAbove(const SceneObject& a_from);

 private:
  struct PointerState {
    PointerEvent event;
    std::vector<Ref<SceneObject>> hovered;  // the hit and its ancestors, nearest first
  };

  void HandlePointer(const PointerInput& a_input);
  void UpdateHover(PointerState& a_state, SceneObject* a_hit);
  void Press(PointerState& a_state);
  void Release(PointerState& a_state);
  void MoveWhilePressed(PointerState& a_state);
  void HandleKey(const KeyInput& a_key);

  Runtime& m_runtime;
  InputQueue m_queue;
  std::map<int, PointerState> m_pointers;
  float m_dragThreshold = 10.0f;
  Ref<Component> m_focus;
  double m_lastClickTime = -1.0;
  Ref<SceneObject> m_lastClickTarget;
};

}  // namespace engine

#include "platform/engine/ui/event_delivery.h"

namespace engine {

template <class R>
R* UiDispatcher::ReceiverAbove(const SceneObject& a_from) {
  for (SceneObject* at = a_from.Parent(); at; at = at->Parent()) {
    if (R* receiver = FirstReceiver<R>(*at)) return receiver;
  }
  return nullptr;
}

}  // namespace engine
