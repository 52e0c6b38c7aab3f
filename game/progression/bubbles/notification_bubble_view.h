#pragma once
// Attaching a notification bubble to a button: a small red badge with "!" at the button's
// upper-right corner, carrying the bubble of type Bubble. Any button of any screen takes
// one; several bubbles may share a corner (the badge shows when any of them holds).
//
// Rules: call it on a button that is already placed; the bubble comes into being at once
// when the button is active (see UINotificationBubble), or when the button first becomes
// active otherwise.

#include "game/progression/bubbles/ui_notification_bubble.h"
#include "platform/engine/core/scene_object.h"

namespace game {

// The badge's side in reference units.
inline constexpr float kNotificationBubbleSize = 56.0f;

// Builds the badge object (image and "!") under a_button, placed in its upper-right corner
// moved by a_offset; the caller adds the bubble component.
engine::SceneObject* MakeNotificationBadge(engine::SceneObject& a_button, engine::Vec2 a_offset);

template <class Bubble>
Bubble* AttachNotificationBubble(engine::SceneObject& a_button, engine::Vec2 a_offset = {-20.0f, -20.0f}) {
  engine::SceneObject* badge = MakeNotificationBadge(a_button, a_offset);
  return badge->AddComponent<Bubble>();
}

}  // namespace game
