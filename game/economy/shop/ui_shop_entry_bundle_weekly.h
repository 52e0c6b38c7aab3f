#pragma once
// UIShopEntryBundleWeekly: one day of a weekly reward chain. The ids of a chain share a
// prefix and end in the day number, one digit from 1; a day is claimable once the day
// before it is claimed, and claims ("WEEKLY_REWARD"/id) are cleared by the weekly reset at a
// start of play. A day paid with ads is claimable up to its daily cap each day and counts as
// claimed once the watches of the day are used up.

#include "game/economy/shop/ui_shop_entry_bundle.h"

namespace game {

class UIShopEntryBundleWeekly : public UIShopEntryBundle {
 public:
  engine::Ref<engine::SceneObject> m_claimed;
  engine::Ref<engine::SceneObject> m_arrowObject;  // optional

  void BeginPlay(const ShopEntryData* a_data) override;
  void Refresh() override;
  bool PreviousRewardClaimed();
  // Whether the day of that data is claimed; false for null.
  static bool RewardClaimed(const ShopEntryData* a_data);

 protected:
  void OnButtonClick() override;
  void OnPurchaseResultEvent(const std::string& a_sku, bool a_success) override;
  void RewardRoutineUIOnly() override;
  void OnItemChangeEvent(Ferrule::Item& a_item, std::int32_t a_delta, bool a_new) override;

 private:
  // Set while an offer this entry took awaits the store's answer: only that entry counts the
  // claim, so a day shown in the shop and in the weekly popup is not counted twice.
  bool m_offerPending = false;
};

}  // namespace game
