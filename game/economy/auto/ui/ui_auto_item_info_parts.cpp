/*
 * Fills the popup's two offers and carries out what the player picks. The popup hands each part
 * its item through Refresh, which keeps a copy for the later ad result or buy click. The ad part
 * adds seconds to the store itself and then reports the grant, while the in-app part only starts a
 * purchase and learns of its outcome at the next Refresh.
 */
#include "game/economy/auto/ui/ui_auto_item_info_parts.h"

#include "framework/locale/locale.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/ui/widgets/ui_ad_button.h"
#include "game/economy/offers/offer_purchase.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/log/log.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;

// The ad part passes the seconds entry and the in-app part the INAPP item, so the two offers read
// different texts.
std::string DescriptionSid(const Ferrule::Item& a_item) { return "SID_AUTO_ITEM_" + a_item.TypeIDPair() + "_DESC"; }

}  // namespace

void UIAutoItemInfo_Ad::Refresh(const Ferrule::Item& a_item) {
  m_item = a_item;
  if (UIAdButton* button = m_adButton.Get()) {
    // The result can arrive after the part is gone; the reference then yields null and the result
    // is dropped.
    button->SetRewardResultCallback([self = engine::Ref<UIAutoItemInfo_Ad>(this)](bool a_result) {
      if (UIAutoItemInfo_Ad* part = self.Get()) part->OnAdResult(a_result);
    }, Constants::AdPlacement::AUTO);
  }
  if (engine::Label* label = m_description.Get()) label->SetText(Ferrule::Locale::GetText(DescriptionSid(m_item)));
}

void UIAutoItemInfo_Ad::OnAdResult(bool a_result) {
  if (!a_result || m_item.type.empty()) return;
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  // The amount the item came with is replaced by one full stock, so the grant does not depend on
  // what the store held when the popup opened.
  m_item.amount = configs ? configs->general.autoBuyMergeDurationInSeconds : 3600;
  MainGameMode::Add(m_item);
  if (m_onGranted) m_onGranted();
}

std::string UIAutoItemInfo_InApp::ProductOf(const Ferrule::Item& a_inAppItem) {
  // The feature is named by the id, as the type is INAPP. A feature without a branch here, such as
  // AUTO_PET, gets the empty product.
  if (a_inAppItem.id == Type::AUTO_BUY) return Constants::InApps::AUTO_BUY;
  if (a_inAppItem.id == Type::AUTO_MERGE) return Constants::InApps::AUTO_MERGE;
  if (a_inAppItem.id == Type::AUTO_FORGE) return Constants::InApps::AUTO_FORGE;
  return {};
}

void UIAutoItemInfo_InApp::OnCreate() {
  if (engine::Button* buy = m_buyButton.Get()) buy->e_onClick.Add(this, &UIAutoItemInfo_InApp::OnBuyClick);
}

void UIAutoItemInfo_InApp::OnDestroy() {
  if (engine::Button* buy = m_buyButton.Get()) buy->e_onClick.Remove(this, &UIAutoItemInfo_InApp::OnBuyClick);
}

void UIAutoItemInfo_InApp::Refresh(const Ferrule::Item* a_item) {
  if (!a_item) {
    engine::Log::Error("Something went wrong!", this);
    return;
  }
  m_item = *a_item;
  if (engine::Label* label = m_description.Get()) label->SetText(Ferrule::Locale::GetText(DescriptionSid(m_item)));
  const bool owned = MainGameMode::GetItemAmount(Type::INAPP, m_item.id) > 0;
  const std::string product = ProductOf(m_item);
  // Without a product the button stays hidden even when the feature is not owned, and then the
  // checkmark is hidden too.
  if (engine::Button* buy = m_buyButton.Get()) buy->Owner().SetActive(!owned && !product.empty());
  if (engine::Label* cost = m_buyCost.Get(); cost && !product.empty()) cost->SetText(OfferPurchase::PriceText(product));
  if (engine::SceneObject* check = m_checkmarkObject.Get()) check->SetActive(owned);
}

void UIAutoItemInfo_InApp::OnBuyClick() {
  const std::string product = ProductOf(m_item);
  if (!product.empty()) OfferPurchase::Take(product);
}

}  // namespace game
