#pragma once
// UIBoostsButton: the main screen's button that opens the boosts popup. It stays locked
// while the common stage + 1 is below the general configuration's boostsUnlockAtStage (0
// without a configuration root): the lock shows, the button is drawn at its locked scale,
// and a click tells the player to play more stages. The stage that unlocks it unlocks it
// at once.
//
// Rules: it follows the stage through the event hub, so it sets itself up when play
// begins (at once when enabled during play) and only while it is enabled.

#include <cstdint>

#include "framework/items/item.h"
#include "framework/ui/ui_button_click.h"
#include "platform/engine/core/math.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/label.h"

namespace game {

class UIBoostsButton : public Ferrule::UIButtonClick {
 public:
  // Scene data.
  engine::Ref<engine::SceneObject> m_lockObject;
  engine::Ref<engine::Label> m_stageText;
  engine::Vec2 m_lockUnlockScale{0.9f, 1.0f};  // x while locked, y while unlocked

  std::int32_t GetUnlockStage() const;
  bool IsLocked() const;

 protected:
  void OnEnableRoutine() override;
  void OnDisableRoutine() override;
  void OnButtonClick() override;
  void OnClickRoutine();

 private:
  void SetUp();
  void SetLocked(bool a_locked);
  void OnMainGameModeBeginPlayEvent();
  void OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t a_delta, bool a_newFlag);
  void ToggleSubsToBeginPlay(bool a_on);
  void ToggleSubsToItemChanges(bool a_on);
};

}  // namespace game
