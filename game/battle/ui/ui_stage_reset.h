#pragma once
// UIStageReset: the stage reset panel: what a reset would pay and the stage it would lead
// back to, its unlock condition on the reset button's price label, and the reset click.
//
// Rules:
// - Locked, and its texts left as they are, while the stored common stage is below the
//   reset's unlock stage: the same rule the reset itself and its menu button follow.
// - The hint names the stage number the counter will show after the reset (stored + 1).
// - Refreshed whenever it is enabled and on every change of a "STAGE" item while enabled.
// - A successful reset flies its reward's icons from the button to their counter.

#include <cstdint>

#include "framework/items/item.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class UIStageReset : public engine::Component {
 public:
  // Template data. The button's object also carries the price label (ICheckItemCost).
  engine::Ref<engine::Button> m_resetButton;
  engine::Ref<engine::Label> m_resetReward;
  engine::Ref<engine::Label> m_resetHint;
  engine::Ref<engine::SceneObject> m_lockObject;

  // The texts from the stored stage; false, changing nothing, while the reset is locked.
  bool RefreshTexts();
  void OnResetButtonClick();

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t a_delta, bool a_newFlag);
};

}  // namespace game
