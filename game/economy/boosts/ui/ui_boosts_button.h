#pragma once
// UIBoostsButton: the main screen's button that opens the boosts popup. It stays locked
// while the common stage + 1 is below the general configuration's boostsUnlockAtStage (0
// without a configuration root); the locking itself is the stage-locked button's.

#include <cstdint>

#include "game/core/ui/widgets/ui_button_locked_by_stage.h"

namespace game {

class UIBoostsButton : public UIButtonLockedByStage {
 public:
  UIBoostsButton() { m_lockUnlockScale = {0.9f, 1.0f}; }

  std::int32_t GetUnlockStage() override;

 protected:
  void OnClickRoutine() override;
};

}  // namespace game
