#pragma once
// The interfaces through which components take UI pointer and keyboard events. A component
// derives from the ones it wants; the UI dispatcher finds them on objects and delivers while
// the component is live. Handlers may destroy or disable anything, themselves included.
//
// Order for one press: enter (when the pointer arrives), down, potential drag; moving past
// the drag threshold: begin drag, then drag on every move; release: up, then click (only
// when no drag began and the release is over the pressed element), or drop on the element
// under the pointer followed by end drag on the dragged one.

#include <string_view>

#include "platform/engine/input/pointer_event.h"

namespace engine {

class PointerEnterReceiver {
 public:
  virtual ~PointerEnterReceiver() = default;
  virtual void OnPointerEnter(PointerEvent& a_event) = 0;
};
class PointerExitReceiver {
 public:
  virtual ~PointerExitReceiver() = default;
  virtual void OnPointerExit(PointerEvent& a_event) = 0;
};
class PointerDownReceiver {
 public:
  virtual ~PointerDownReceiver() = default;
  virtual void OnPointerDown(PointerEvent& a_event) = 0;
};
class PointerUpReceiver {
 public:
  virtual ~PointerUpReceiver() = default;
  virtual void OnPointerUp(PointerEvent& a_event) = 0;
};
class ClickReceiver {
 public:
  virtual ~ClickReceiver() = default;
  virtual void OnPointerClick(PointerEvent& a_event) = 0;
};
// Told at the press when a drag may follow (before the threshold is passed).
class PotentialDragReceiver {
 public:
  virtual ~PotentialDragReceiver() = default;
  virtual void OnPotentialDrag(PointerEvent& a_event) = 0;
};
class BeginDragReceiver {
 public:
  virtual ~BeginDragReceiver() = default;
  virtual void OnBeginDrag(PointerEvent& a_event) = 0;
};
// The receiver that makes an element draggable: the drag goes to the nearest object, from
// the pressed one up, that has one.
class DragReceiver {
 public:
  virtual ~DragReceiver() = default;
  virtual void OnDrag(PointerEvent& a_event) = 0;
};
class EndDragReceiver {
 public:
  virtual ~EndDragReceiver() = default;
  virtual void OnEndDrag(PointerEvent& a_event) = 0;
};
class DropReceiver {
 public:
  virtual ~DropReceiver() = default;
  virtual void OnDrop(PointerEvent& a_event) = 0;
};
class ScrollReceiver {
 public:
  virtual ~ScrollReceiver() = default;
  virtual void OnScroll(PointerEvent& a_event) = 0;
};

// A component that takes the drags and wheel steps of its object and hands them on itself,
// to a scroll view of its choice (a nested scroll forwarder): while one is live on an object,
// the other drag and scroll receivers there get those events only through it.
class DragRouter {
 public:
  virtual ~DragRouter() = default;
};

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

// The focused element of the keyboard (text input fields).
class KeyboardReceiver {
 public:
  virtual ~KeyboardReceiver() = default;
  virtual void OnTextInput(std::string_view a_utf8) = 0;
  virtual void OnKey(Key a_key) = 0;
  virtual void OnFocusChanged(bool a_focused) = 0;
};

}  // namespace engine
