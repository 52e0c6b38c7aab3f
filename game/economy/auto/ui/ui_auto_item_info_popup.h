#pragma once
// UIAutoItemInfoPopup: the popup of one automatic feature, opened through
// UIMain::ToggleAutoItemInfoPopup: its title and illustration, a rewarded ad for a stock of
// seconds and the feature's paid product for good. It closes after a granted ad and after
// its product was bought (the offer popup's purchase report).

#include <cstdint>
#include <vector>

#include "framework/items/item.h"
#include "game/core/interfaces/screen_interfaces.h"
#include "game/economy/offers/ui_offer_popup.h"
#include "platform/engine/core/ref.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine

namespace game {

class UIAutoItemInfo_Ad;
class UIAutoItemInfo_InApp;

class UIAutoItemInfoPopup : public UIOfferPopup, public IItemPopup {
 public:
  // Scene data.
  engine::Ref<engine::Label> m_title;
  engine::Ref<UIAutoItemInfo_Ad> m_adPart;
  engine::Ref<UIAutoItemInfo_InApp> m_inAppPart;
  // [0] AUTO_BUY, [1] AUTO_MERGE, [2] AUTO_FORGE, [3] AUTO_PET.
  std::vector<engine::Ref<engine::SceneObject>> m_titleIllustrations;

  using UIOfferPopup::Toggle;
  void Toggle(bool a_on, const Ferrule::Item* a_item) override;
  void Refresh();
  void RefreshTitleIllustration();
  void OnCloseClick() override;
  const Ferrule::Item& ShownItem() const { return m_item; }

 protected:
  void OnPurchaseResultEvent(const std::string& a_sku, bool a_success) override;

 private:
  Ferrule::Item m_item;
  Ferrule::Item m_inAppItem;
  std::uint64_t m_toggles = 0;
};

}  // namespace game
