#pragma once
// UIButtonLockedByStage: the base of feature buttons that stay locked until the common stage
// ("STAGE"/"COMMON", 0-based) reaches their unlock stage U: the button is locked while
// stage + 1 < U. While locked it shows its lock overlay and its locked scale, and a click
// only asks the player to play more stages; unlocked, a click runs OnClickRoutine.
//
// Rules for subclasses: supply GetUnlockStage (asked afresh at every set-up, change and
// click) and OnClickRoutine; call the base routines from overrides of the enable, disable
// and awake routines. Enabled before play has begun, the button waits for the hub's
// begin-play event once; it listens to item changes only while locked.

#include <cstdint>

#include "framework/ui/ui_button_click.h"
#include "platform/engine/core/math.h"
#include "platform/engine/core/ref.h"

namespace engine {
class Label;
}

namespace Ferrule {
struct Item;
}

namespace game {

class UIButtonLockedByStage : public Ferrule::UIButtonClick {
 public:
  engine::Ref<engine::SceneObject> m_lockObject;  // shown while locked
  engine::Ref<engine::Label> m_stageText;         // shows the unlock stage
  engine::Vec2 m_lockUnlockScale{1.0f, 1.0f};     // uniform scale: x locked, y unlocked

  // Whether the common stage is below the unlock stage now.
  bool IsLocked();

 protected:
  void OnEnableRoutine() override;
  void OnDisableRoutine() override;
  void OnButtonClick() override;

  virtual std::int32_t GetUnlockStage() { return 0; }
  virtual void OnClickRoutine() {}

 private:
  void SetUp();
  void SetScale(float a_scale);
  void OnMainGameModeBeginPlayEvent();
  void OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t a_delta, bool a_newFlag);
};

}  // namespace game
