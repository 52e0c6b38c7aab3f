/*
 * Carries the wasp's reward from opening to grant. Opening copies the reward and writes its text;
 * a successful ad passes that copy to MainGameMode::Add, then closes through UIMain. The get
 * button is armed when the popup wakes and again after a purchase result. The ads-free part is
 * refreshed on enable and on a purchase result, so it follows ownership even while the popup stays
 * open.
 */
#include "game/battle/wasp/ui_qte_wasp_popup.h"

#include <string>

#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/core/ui/widgets/ui_ad_button.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/ui/label.h"

namespace game {

void UIQTEWaspPopup::OnAwakeRoutine() {
  UIOfferPopup::OnAwakeRoutine();
  ArmGetButton();
}

void UIQTEWaspPopup::ArmGetButton() {
  if (UIAdButton* button = m_getButton.Get()) {
    // The callback holds a Ref and looks it up when the ad reports, so a result that comes after
    // the popup is gone is dropped instead of reaching a dead object.
    button->SetRewardResultCallback([self = engine::Ref<UIQTEWaspPopup>(this)](bool a_success) {
      if (UIQTEWaspPopup* popup = self.Get()) popup->OnAdResult(a_success);
    }, Constants::AdPlacement::QTE_WASP);
  }
}

void UIQTEWaspPopup::RefreshAdsFreePart() {
  if (engine::SceneObject* part = m_adsFreeOfferPart.Get()) part->SetActive(!MainGameMode::HasAdsFree());
}

void UIQTEWaspPopup::Toggle(bool a_on, const Ferrule::Item* a_reward) {
  UIOfferPopup::Toggle(a_on);
  if (!a_on) return;
  m_rewardItem = Ferrule::Item::CopyOf(a_reward);
  if (engine::Label* text = m_rewardText.Get()) {
    // For a CHEST/GOLD item of 3 the label reads "+3<sprite name=CHEST_GOLD>"; the tag picks the
    // icon by the item's type and id.
    text->SetText("+" + std::to_string(m_rewardItem->amount) + "<sprite name=" + m_rewardItem->TypeIDPair() + ">");
  }
}

void UIQTEWaspPopup::OnEnableRoutine() {
  UIOfferPopup::OnEnableRoutine();
  RefreshAdsFreePart();
  // With ads-free play owned there is no offer inside to follow.
  if (MainGameMode::HasAdsFree()) ToggleSubsToPurchases(false);
}

void UIQTEWaspPopup::OnDisableRoutine() { UIOfferPopup::OnDisableRoutine(); }

void UIQTEWaspPopup::OnDestroyRoutine() { UIOfferPopup::OnDestroyRoutine(); }

void UIQTEWaspPopup::OnPurchaseResultEvent(const std::string& a_sku, bool a_success) {
  RefreshAdsFreePart();
  ArmGetButton();
  UIOfferPopup::OnPurchaseResultEvent(a_sku, a_success);
}

void UIQTEWaspPopup::OnCloseClick() { UIMain::ToggleQTEWaspPopup(false, nullptr); }

void UIQTEWaspPopup::OnAdResult(bool a_success) {
  // The reward is empty until the first opening, so a success reported before that grants nothing.
  // A failed ad returns here too and leaves the popup open.
  if (!a_success || !m_rewardItem) return;
  MainGameMode::Add(*m_rewardItem);
  if (const engine::Label* text = m_rewardText.Get()) {
    UIMain::ShowResVFXUI(&*m_rewardItem, text->Owner().GetTransform().Position(), 1.0f);
  }
  UIMain::ToggleQTEWaspPopup(false, nullptr);
}

}  // namespace game
