#pragma once
// The offer popups with content of their own:
// - UIOfferPopup_Boxes: one shop entry per catalogue entry whose id contains "box"; it stays
//   open after a box is bought.
// - UIOfferPopup_Weekly: the weekly reward chain (ids containing "weekly"): the free days on
//   the right, the others on the left; it stays open after a purchase.
// - UIOfferPopup_Forge: the items of the current forge offer. Its buy writes the offer as
//   "CURRENT_FORGE_OFFER" before the offer is taken, so that the grant equips exactly what
//   was shown; with no current offer there is nothing to buy and the click does nothing.
//
// Rules callers rely on: the boxes and weekly popups make their entries once, when created,
// from the configuration root's shop table (none without it); the forge popup redraws each
// time it is enabled.

#include <string>
#include <vector>

#include "framework/items/item.h"
#include "game/economy/offers/ui_offer_popup.h"
#include "platform/engine/core/ref.h"

namespace engine {
class SceneObject;
}

namespace game {

class UICellItem;
class UIShopEntry;

class UIOfferPopup_Boxes : public UIOfferPopup {
 public:
  std::string m_entryPrefab;  // shop entry template address
  engine::Ref<engine::SceneObject> m_entriesParent;
  std::vector<engine::Ref<UIShopEntry>> m_entries;

 protected:
  void OnAwakeRoutine() override;
  void OnPurchaseResultEvent(const std::string& a_sku, bool a_success) override;
};

class UIOfferPopup_Weekly : public UIOfferPopup {
 public:
  std::string m_leftEntryPrefab;
  std::string m_rightEntryPrefab;
  engine::Ref<engine::SceneObject> m_leftParent;
  engine::Ref<engine::SceneObject> m_rightParent;
  std::vector<engine::Ref<UIShopEntry>> m_entries;

 protected:
  void OnAwakeRoutine() override;
  void OnPurchaseResultEvent(const std::string& a_sku, bool a_success) override;
};

class UIOfferPopup_Forge : public UIOfferPopup {
 public:
  std::string m_entryPrefab;  // cell item view (UICellItem) template address
  engine::Ref<engine::SceneObject> m_entryParent;
  std::vector<engine::Ref<UICellItem>> m_entries;  // views made so far

  void OnBuyClick() override;

 protected:
  void OnEnableRoutine() override;
};

}  // namespace game
