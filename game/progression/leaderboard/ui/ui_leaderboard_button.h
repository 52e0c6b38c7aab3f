#pragma once
// UILeaderboardButton: the menu button of the leaderboard window, locked until the common
// stage + 1 reaches 10; unlocked, a click hides its notification bubble and opens the window.

#include <cstdint>

#include "game/core/ui/widgets/ui_button_locked_by_stage.h"
#include "platform/engine/core/ref.h"

namespace game {

class UILeaderboardButton : public UIButtonLockedByStage {
 public:
  static constexpr std::int32_t kUnlockStage = 10;

  engine::Ref<engine::SceneObject> m_notificationBubble;

  // The same as a click by the player.
  void Click() { OnButtonClick(); }

 protected:
  std::int32_t GetUnlockStage() override { return kUnlockStage; }
  void OnClickRoutine() override;
};

}  // namespace game
