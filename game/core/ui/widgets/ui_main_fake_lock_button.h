#pragma once
// UIMainFakeLockButton: a placeholder button for a feature that is not there yet. It shows the
// stage it waits for and hides itself for good once the common stage itself reaches
// m_lockStage (unlike UIButtonLockedByStage, which compares the stage + 1). A click only asks
// the player to play more stages.

#include <cstdint>

#include "framework/ui/ui_button_click.h"
#include "platform/engine/core/ref.h"

namespace engine {
class Label;
}

namespace Ferrule {
struct Item;
}

namespace game {

class UIMainFakeLockButton : public Ferrule::UIButtonClick {
 public:
  std::int32_t m_lockStage = 100;
  engine::Ref<engine::Label> m_lockStageText;

 protected:
  void OnEnableRoutine() override;
  void OnDisableRoutine() override;
  void OnButtonClick() override;

 private:
  void OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t a_delta, bool a_newFlag);
};

}  // namespace game
