#pragma once
// UIStageResetButton: the stage-locked menu button that opens the skills panel, where the
// stage reset panel sits. It unlocks with the reset itself: once the stored common stage
// reaches the reset's unlock stage, that is when the counter shows that stage + 1, which is
// the stage number the button names.

#include <cstdint>

#include "game/core/ui/widgets/ui_button_locked_by_stage.h"

namespace game {

class UIStageResetButton : public UIButtonLockedByStage {
 protected:
  // The counter's number at which the reset unlocks: the reset's unlock stage + 1, so that
  // the base's rule (locked while stored stage + 1 is below it) matches the reset's rule
  // (locked while the stored stage is below its unlock stage).
  std::int32_t GetUnlockStage() override;
  void OnClickRoutine() override;
};

}  // namespace game
