#pragma once
// UIQTEWaspPopup: the popup opened by a tap on the wasp. It offers the wasp's reward for one
// rewarded ad and, while the player does not own ads-free play, an offer of the ads-free
// bundle. A successful ad grants the reward, flies its icons to their counter and closes.
//
// Rules callers rely on: opened and closed through UIMain::ToggleQTEWaspPopup; the reward is
// copied when the popup opens; closing or a failed ad grants nothing. The get button's cap
// id should be "r_qte_wasp" so that its watches count against the wasp's daily cap.

#include <optional>

#include "framework/items/item.h"
#include "game/economy/offers/ui_offer_popup.h"
#include "platform/engine/core/ref.h"

namespace game {

class UIAdButton;

class UIQTEWaspPopup : public UIOfferPopup, public IItemPopup {
 public:
  engine::Ref<engine::Label> m_rewardText;
  engine::Ref<UIAdButton> m_getButton;
  engine::Ref<engine::SceneObject> m_adsFreeOfferPart;

  using UIOfferPopup::Toggle;
  // IItemPopup: opening shows a copy of a_reward.
  void Toggle(bool a_on, const Ferrule::Item* a_reward) override;
  void OnCloseClick() override;
  // What the get button reports.
  void OnAdResult(bool a_success);

  const std::optional<Ferrule::Item>& RewardItem() const { return m_rewardItem; }

 protected:
  void OnAwakeRoutine() override;
  void OnEnableRoutine() override;
  void OnDisableRoutine() override;
  void OnDestroyRoutine() override;
  void OnPurchaseResultEvent(const std::string& a_sku, bool a_success) override;

 private:
  void ArmGetButton();
  void RefreshAdsFreePart();

  std::optional<Ferrule::Item> m_rewardItem;
};

}  // namespace game
