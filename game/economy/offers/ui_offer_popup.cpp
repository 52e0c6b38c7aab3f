/*
 * Shows and hides one offer and takes its purchase. Toggle plays the elements and switches the
 * object on or off, and that switch drives the rest: enabling writes the price and starts
 * listening for purchase results, disabling stops it. The buy button only starts the purchase; the
 * result event closes the popup later.
 */
#include "game/economy/offers/ui_offer_popup.h"

#include "framework/ui/ui_show_hide_element.h"
#include "game/core/hub/game_wide_events.h"
#include "game/economy/offers/offer_purchase.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/tween/tween.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"

namespace game {

void UIOfferPopup::Toggle(bool a_on) {
  if (a_on) {
    Owner().SetActive(true);
    for (const engine::Ref<Ferrule::UIShowHideElement>& element : m_elements) {
      if (Ferrule::UIShowHideElement* live = element.Get()) live->Show(true);
    }
    return;
  }
  engine::Tween last;
  bool any = false;
  for (const engine::Ref<Ferrule::UIShowHideElement>& element : m_elements) {
    if (Ferrule::UIShowHideElement* live = element.Get()) {
      // Only the tween of the last live element is waited for, so the element that hides slowest
      // belongs at the end of m_elements.
      last = live->Hide(false);
      any = true;
    }
  }
  if (any && last.IsActive()) {
    // The popup may be destroyed while the tween runs; the reference then yields null and the
    // callback does nothing.
    last.OnComplete([self = engine::Ref<UIOfferPopup>(this)] {
      if (UIOfferPopup* popup = self.Get()) popup->Owner().SetActive(false);
    });
  } else {
    // With no running tween no completion would ever come, so the object is switched off at once.
    Owner().SetActive(false);
  }
}

void UIOfferPopup::OnAwakeRoutine() {
  if (engine::Button* close = m_closeButton.Get()) close->e_onClick.Add(this, &UIOfferPopup::OnCloseClick);
  if (engine::Button* buy = m_buyButton.Get()) buy->e_onClick.Add(this, &UIOfferPopup::OnBuyClick);
}

void UIOfferPopup::OnDestroyRoutine() {
  if (engine::Button* close = m_closeButton.Get()) close->e_onClick.Remove(this, &UIOfferPopup::OnCloseClick);
  if (engine::Button* buy = m_buyButton.Get()) buy->e_onClick.Remove(this, &UIOfferPopup::OnBuyClick);
}

void UIOfferPopup::OnEnableRoutine() {
  // Asked again at each enable, so a price the store learns later appears at the next opening.
  if (engine::Label* cost = m_cost.Get()) cost->SetText(OfferPurchase::PriceText(m_sku));
  ToggleSubsToPurchases(true);
}

void UIOfferPopup::OnDisableRoutine() { ToggleSubsToPurchases(false); }

void UIOfferPopup::ToggleSubsToPurchases(bool a_on) {
  if (a_on) {
    GameWideEvents::e_onPurchaseResult.Add(this, &UIOfferPopup::OnPurchaseResultEvent);
  } else {
    GameWideEvents::e_onPurchaseResult.Remove(this, &UIOfferPopup::OnPurchaseResultEvent);
  }
}

void UIOfferPopup::OnBuyClick() { OfferPurchase::Take(m_sku); }

void UIOfferPopup::OnCloseClick() { Toggle(false); }

void UIOfferPopup::OnPurchaseResultEvent(const std::string& a_sku, bool a_success) {
  // With a product id set, a failed purchase or another product's result leaves the popup open.
  if (m_sku.empty() || (a_success && a_sku == m_sku)) OnCloseClick();
}

}  // namespace game
