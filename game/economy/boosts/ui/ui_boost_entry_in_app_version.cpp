/*
 * Offers one boost for permanent purchase through the configured offer that includes it. BeginPlay
 * stores the item and resolves its product id once; Refresh then combines that id with the store's
 * amount to choose what is visible. A click on the entry is forwarded to the buy button, whose own
 * click runs OnBuyClick, completes the offer and refreshes the view.
 */
#include "game/economy/boosts/ui/ui_boost_entry_in_app_version.h"

#include "framework/locale/locale.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/offers/offer_completion.h"
#include "game/economy/boosts/ui/boost_texts.h"

namespace game {

std::string UIBoostEntry_InAppVersion::ProductOf(const Ferrule::Item& a_item) {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  if (!configs || !configs->general.m_inAppPurchasesRewards) return {};
  for (const std::optional<Ferrule::ItemsList>& list : *configs->general.m_inAppPurchasesRewards) {
    // The first item carries the product id in its type and the rewards follow it, so a list of
    // fewer than two items has nothing to match.
    if (!list || list->items.size() < 2) continue;
    for (auto reward = list->items.begin() + 1; reward != list->items.end(); ++reward) {
      // Type and id must both match; the amount is ignored. With item types "offer_a", "SOFT",
      // "INAPP", a match on the third returns "offer_a". The first list that matches wins.
      if (reward->type == a_item.type && reward->id == a_item.id) return list->items.front().type;
    }
  }
  return {};
}

void UIBoostEntry_InAppVersion::BeginPlay(const Ferrule::Item& a_boostItem) {
  m_item = a_boostItem;
  m_product = ProductOf(m_item);
  if (engine::Label* description = m_description.Get()) description->SetText(BoostDescription(m_item));
  if (engine::Label* cost = m_costText.Get()) cost->SetText(Ferrule::Locale::GetText(Constants::SID::BUY));
  Refresh();
}

void UIBoostEntry_InAppVersion::Refresh(const BoostData* a_data) {
  // Null keeps the earlier copy, so the plain Refresh() calls do not clear it.
  if (a_data) m_boostData = *a_data;
  const bool owned = MainGameMode::GetItemAmount(m_item.type, m_item.id) > 0;
  if (engine::SceneObject* check = m_checkmarkIcon.Get()) check->SetActive(owned);
  // With no product and no ownership, both the check mark and the buy button are hidden.
  if (engine::Button* button = m_button.Get()) button->Owner().SetActive(!owned && !m_product.empty());
}

void UIBoostEntry_InAppVersion::OnEnableRoutine() {
  Ferrule::UIButtonClick::OnEnableRoutine();
  if (engine::Button* button = m_button.Get()) button->e_onClick.Add(this, &UIBoostEntry_InAppVersion::OnBuyClick);
}

void UIBoostEntry_InAppVersion::OnDisableRoutine() {
  if (engine::Button* button = m_button.Get()) button->e_onClick.Remove(this, &UIBoostEntry_InAppVersion::OnBuyClick);
  Ferrule::UIButtonClick::OnDisableRoutine();
}

void UIBoostEntry_InAppVersion::OnButtonClick() {
  if (engine::Button* button = m_button.Get(); button && button->Owner().ActiveInHierarchy()) button->Click();
}

void UIBoostEntry_InAppVersion::OnBuyClick() {
  if (m_product.empty()) return;
  // The entry may not outlive Complete, so it is looked up again through the Ref before its
  // members are touched.
  const engine::Ref<UIBoostEntry_InAppVersion> self(this);
  OfferCompletion::Complete(m_product, true);
  if (UIBoostEntry_InAppVersion* live = self.Get()) live->Refresh();
}

}  // namespace game
