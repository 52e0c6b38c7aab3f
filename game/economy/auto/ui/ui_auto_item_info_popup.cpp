/*
 * Shows one feature's offers and closes itself once either of them is taken. Toggle derives the
 * in-app item and the product from the feature's entry before Refresh passes both items to the
 * parts. A granted ad and a matching purchase both end in OnCloseClick, which goes through UIMain
 * first.
 */
#include "game/economy/auto/ui/ui_auto_item_info_popup.h"

#include <string>

#include "framework/locale/locale.h"
#include "game/core/constants/constants.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/economy/auto/ui/ui_auto_item_info_parts.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/label.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;

// Index into m_titleIllustrations; a type without a branch falls back to the first picture.
std::size_t IllustrationOf(const std::string& a_type) {
  if (a_type == Type::AUTO_MERGE) return 1;
  if (a_type == Type::AUTO_FORGE) return 2;
  if (a_type == Type::AUTO_PET) return 3;
  return 0;
}

}  // namespace

void UIAutoItemInfoPopup::Toggle(bool a_on, const Ferrule::Item* a_item) {
  ++m_toggles;
  UIOfferPopup::Toggle(a_on);
  // Opened without an item, the popup keeps the content of its last opening.
  if (!a_on || !a_item) return;
  m_item = *a_item;
  // For an AUTO_MERGE entry this is the item INAPP/AUTO_MERGE with amount 1, whose id then picks
  // the product.
  m_inAppItem = Ferrule::Item(Type::INAPP, m_item.type, 1);
  m_sku = UIAutoItemInfo_InApp::ProductOf(m_inAppItem);
  Refresh();
}

void UIAutoItemInfoPopup::Refresh() {
  if (engine::Label* title = m_title.Get()) {
    title->SetText(Ferrule::Locale::GetText("SID_AUTO_ITEM_" + m_item.TypeIDPair() + "_TITLE"));
  }
  if (UIAutoItemInfo_Ad* ad = m_adPart.Get()) {
    // Set again at each refresh; the reference keeps a late grant from reaching a destroyed popup.
    ad->m_onGranted = [self = engine::Ref<UIAutoItemInfoPopup>(this)] {
      if (UIAutoItemInfoPopup* popup = self.Get()) popup->OnCloseClick();
    };
    ad->Refresh(m_item);
  }
  if (UIAutoItemInfo_InApp* inApp = m_inAppPart.Get()) inApp->Refresh(&m_inAppItem);
  RefreshTitleIllustration();
}

void UIAutoItemInfoPopup::RefreshTitleIllustration() {
  if (m_item.type.empty()) return;
  const std::size_t shown = IllustrationOf(m_item.type);
  for (std::size_t i = 0; i < m_titleIllustrations.size(); ++i) {
    if (engine::SceneObject* object = m_titleIllustrations[i].Get()) object->SetActive(i == shown);
  }
}

void UIAutoItemInfoPopup::OnCloseClick() {
  // Through the interface root, which hears the close; by itself when the root does not hold it.
  const std::uint64_t before = m_toggles;
  UIMain::ToggleAutoItemInfoPopup(false, nullptr);
  // The count tells whether the root's call came back to this popup: if it was 3 before and is 4
  // now, the popup is already closed, and if it is still 3, it closes itself.
  if (m_toggles == before) Toggle(false, nullptr);
}

void UIAutoItemInfoPopup::OnPurchaseResultEvent(const std::string& a_sku, bool a_success) {
  // Only its own product closes it; an empty product (no paid offer) never does.
  if (m_sku.empty() || !a_success || a_sku != m_sku) return;
  // Redraws the part before closing, so that it reflects the store after the purchase.
  if (UIAutoItemInfo_InApp* inApp = m_inAppPart.Get()) inApp->Refresh(&m_inAppItem);
  OnCloseClick();
}

}  // namespace game
