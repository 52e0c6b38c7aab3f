#pragma once
// UIShopEntryBundleFree: a daily free entry, claimable once per local day. After a claim it
// shows the countdown to the next local midnight in place of its cost, and turns claimable
// again at midnight without a restart.
//
// Rules callers rely on: the claim date is written at once with every grant, under
// "SHOP_FREE_" + id (ShopFreeDates); the countdown runs only while the entry is enabled.

#include <string>

#include "game/economy/shop/ui_shop_entry_bundle.h"
#include "platform/engine/routines/routine.h"

namespace game {

class UIShopEntryBundleFree : public UIShopEntryBundle {
 public:
  engine::Ref<engine::Label> m_timer;

  void BeginPlay(const ShopEntryData* a_data) override;
  void Refresh() override;
  bool IsRewardClaimed() const;
  std::string GetSaveKey() const;
  void ToggleTimerCoroutine(bool a_on);
  bool TimerRunning() const { return m_timerCoroutine.IsRunning(); }

 protected:
  void OnEnableRoutine() override;
  void OnDisableRoutine() override;
  void OnButtonClick() override;
  void RewardRoutineUIOnly() override;

 private:
  engine::Routine TimerRoutine();

  engine::RoutineHandle m_timerCoroutine;
};

}  // namespace game
