#pragma once
// PointerEvent: what the UI dispatcher tells an element about one pointer (the mouse or a
// finger). Positions are screen pixels from the lower-left corner (y up). The objects it
// names are weak handles: one destroyed meanwhile reads as null.

#include "platform/engine/core/ref.h"
#include "platform/engine/core/scene_object.h"

namespace engine {

enum class PointerButton { Left, Right, Middle };

struct PointerEvent {
  int pointerId = 0;  // -1: the mouse; fingers count from 0
  PointerButton button = PointerButton::Left;
  Vec2 position;
  Vec2 delta;          // movement since the last event of this pointer
  Vec2 pressPosition;  // where the press began
  Vec2 scrollDelta;    // wheel steps, y positive away from the player
  bool pressed = false;
  bool dragging = false;
  bool mayClick = false;
  // Set by a potential-drag handler to start dragging at once, without the threshold.
  bool waitForThreshold = true;
  int clickCount = 0;

  Ref<SceneObject> hit;          // the topmost raycast target under the pointer now
  Ref<SceneObject> pressTarget;  // the object that took the press
  Ref<SceneObject> clickTarget;  // the object that will take the click
  Ref<SceneObject> dragTarget;   // the object that takes the drag

  // The object being dragged (null when none or destroyed).
  SceneObject* DragObject() const { return dragTarget.Get(); }
  SceneObject* HitObject() const { return hit.Get(); }
};

}  // namespace engine
