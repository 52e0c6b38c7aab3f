/*
 * Ties a marker's visibility to the hub's events from creation to destruction. OnCreate makes or
 * schedules the first evaluation and then subscribes, the handlers lead back to
 * RefreshNotification, and OnDestroy undoes both kinds of subscription.
 */
#include "game/progression/bubbles/ui_notification_bubble.h"

#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "platform/engine/core/scene_object.h"

namespace game {

void UINotificationBubble::OnCreate() {
  if (MainGameMode::Initialized()) {
    RefreshNotification();
  } else {
    GameWideEvents::e_onMainGameModeBeginPlay.Add(this, &UINotificationBubble::OnMainGameModeBeginPlayEvent);
  }
  // A virtual call, so a subclass's extra triggers are subscribed here too.
  ToggleSubsToEvents(true);
}

void UINotificationBubble::OnDestroy() {
  // The bubble may be destroyed before play begins; the hub would then still hold its handler.
  GameWideEvents::e_onMainGameModeBeginPlay.Remove(this, &UINotificationBubble::OnMainGameModeBeginPlayEvent);
  ToggleSubsToEvents(false);
}

void UINotificationBubble::OnMainGameModeBeginPlayEvent() {
  GameWideEvents::e_onMainGameModeBeginPlay.Remove(this, &UINotificationBubble::OnMainGameModeBeginPlayEvent);
  RefreshNotification();
}

void UINotificationBubble::ToggleSubsToEvents(bool a_on) {
  // Removing first keeps a repeated switch-on from doubling the handlers.
  GameWideEvents::e_onItemChange.Remove(this, &UINotificationBubble::OnItemChangeEvent);
  GameWideEvents::e_onBigNumChange.Remove(this, &UINotificationBubble::OnBigNumChangeEvent);
  if (!a_on) return;
  // A pointer to a virtual method calls the override, so subclasses need no subscription of their
  // own for these two events.
  GameWideEvents::e_onItemChange.Add(this, &UINotificationBubble::OnItemChangeEvent);
  GameWideEvents::e_onBigNumChange.Add(this, &UINotificationBubble::OnBigNumChangeEvent);
}

void UINotificationBubble::RefreshNotification() { Owner().SetActive(GetNotificationState()); }

}  // namespace game
