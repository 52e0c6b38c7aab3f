#pragma once
// UIIdleDropButton: the main-screen button of the idle drop, locked until the general
// configuration's idle-drop unlock stage; unlocked, a click opens the idle-drop window.

#include <cstdint>

#include "game/core/ui/widgets/ui_button_locked_by_stage.h"

namespace game {

class UIIdleDropButton : public UIButtonLockedByStage {
 protected:
  // 0 without the configuration root.
  std::int32_t GetUnlockStage() override;
  void OnClickRoutine() override;
};

}  // namespace game
