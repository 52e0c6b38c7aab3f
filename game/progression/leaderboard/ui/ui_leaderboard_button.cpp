/*
 * Turns an unlocked click into two steps: hide the notification bubble, if one is set, then open
 * the leaderboard.
 */
#include "game/progression/leaderboard/ui/ui_leaderboard_button.h"

#include "game/core/ui/shell/ui_main.h"
#include "platform/engine/core/scene_object.h"

namespace game {

void UILeaderboardButton::OnClickRoutine() {
  if (engine::SceneObject* bubble = m_notificationBubble.Get()) bubble->SetActive(false);
  UIMain::ToggleLeaderboard(true);
}

}  // namespace game
