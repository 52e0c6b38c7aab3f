#pragma once
// UIShopEntry_AdCaps: a currency entry paid with capped rewarded ads: it adds the watches
// left today ("remaining/cap") and, once none is left, the countdown to the next local
// midnight over its own background. The count itself is cleared at the next start of play
// after midnight, not by the countdown.

#include "game/economy/shop/ui_shop_entry.h"
#include "platform/engine/routines/routine.h"

namespace game {

class UIShopEntry_AdCaps : public UIShopEntry {
 public:
  engine::Ref<engine::Label> m_remainedText;
  engine::Ref<engine::SceneObject> m_timerBackground;
  engine::Ref<engine::Label> m_remainedTime;

  void Refresh() override;
  void ToggleTimerCoroutine(bool a_on);
  bool TimerRunning() const { return m_timerCoroutine.IsRunning(); }

 protected:
  void OnDisableRoutine() override;

 private:
  engine::Routine TimerRoutine();

  engine::RoutineHandle m_timerCoroutine;
};

}  // namespace game
