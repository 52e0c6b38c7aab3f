#pragma once
// UIRaidButton: the main screen's button of the raids panel, locked until the common stage
// reaches the configured raid unlock stage (0 without a configuration root).

#include <cstdint>

#include "game/core/ui/widgets/ui_button_locked_by_stage.h"

namespace game {

class UIRaidButton : public UIButtonLockedByStage {
 public:
  std::int32_t UnlockStage() { return GetUnlockStage(); }
  // The same as a click by the player.
  void Click() { OnButtonClick(); }

 protected:
  std::int32_t GetUnlockStage() override;
  void OnClickRoutine() override;
};

}  // namespace game
