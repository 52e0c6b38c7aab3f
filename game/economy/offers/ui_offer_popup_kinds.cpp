/*
 * Fills three kinds of paid-offer popup with their content and settles how each answers a
 * purchase. The boxes and weekly popups walk the shop table when created and build an entry view
 * for each matching row through one shared helper; later purchase reports leave them as they are.
 * The forge popup instead asks the live game mode's forge controller for the offer on every enable
 * and again on every buy click, and reuses its item views between showings.
 */
#include "game/economy/offers/ui_offer_popup_kinds.h"

#include <memory>
#include <optional>

#include "framework/items/item_json.h"
#include "framework/items/items_list.h"
#include "framework/persistence/persistence.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/economy/cells/ui_cell_item.h"
#include "game/economy/shop/ui_shop_entry.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/log/log.h"

namespace game {
namespace {

// Null without a configuration root or without loaded data, so a caller that has checked the
// result may dereference data.
const Config_Shop* ShopTable() {
  const OrvaneConfigs* configs = OrvaneConfigs::Exist() ? OrvaneConfigs::I() : nullptr;
  return configs && configs->shop.data ? &configs->shop : nullptr;
}

// The entry receives the address of the table's own row, not of a copy.
UIShopEntry* MakeEntry(const std::string& a_prefab, engine::SceneObject* a_parent, const ShopEntryData& a_data) {
  if (a_prefab.empty()) return nullptr;
  engine::SceneObject* object = engine::Templates::Instantiate(a_prefab, a_parent);
  UIShopEntry* entry = object ? object->GetComponent<UIShopEntry>() : nullptr;
  if (entry) entry->BeginPlay(&a_data);
  return entry;
}

}  // namespace

void UIOfferPopup_Boxes::OnAwakeRoutine() {
  UIOfferPopup::OnAwakeRoutine();
  const Config_Shop* shop = ShopTable();
  if (!shop) return;
  for (const std::shared_ptr<ShopEntryData>& data : *shop->data) {
    if (!data || data->id.find("box") == std::string::npos) continue;
    if (UIShopEntry* entry = MakeEntry(m_entryPrefab, m_entriesParent.Get(), *data)) m_entries.emplace_back(entry);
  }
}

// The empty body replaces the base handler, which would close a popup with an empty product id on
// any report.
void UIOfferPopup_Boxes::OnPurchaseResultEvent(const std::string&, bool) {}

void UIOfferPopup_Weekly::OnAwakeRoutine() {
  UIOfferPopup::OnAwakeRoutine();
  const Config_Shop* shop = ShopTable();
  if (!shop) return;
  for (const std::shared_ptr<ShopEntryData>& data : *shop->data) {
    if (!data || data->id.find("weekly") == std::string::npos) continue;
    // The id alone picks the side: one holding both "weekly" and "free" goes right, any other
    // weekly id goes left.
    const bool free = data->id.find("free") != std::string::npos;
    UIShopEntry* entry =
        free ? MakeEntry(m_rightEntryPrefab, m_rightParent.Get(), *data) : MakeEntry(m_leftEntryPrefab, m_leftParent.Get(), *data);
    if (entry) m_entries.emplace_back(entry);
  }
}

void UIOfferPopup_Weekly::OnPurchaseResultEvent(const std::string&, bool) {}

void UIOfferPopup_Forge::OnEnableRoutine() {
  UIOfferPopup::OnEnableRoutine();
  // Hiding comes before the early returns, so old items never stay visible: after three items, an
  // offer of one leaves views 1 and 2 hidden.
  for (const engine::Ref<UICellItem>& view : m_entries) {
    if (UICellItem* live = view.Get()) live->Owner().SetActive(false);
  }
  const MainGameMode* mode = MainGameMode::Live();
  IForgeController* forge = mode ? mode->FController() : nullptr;
  const std::optional<std::vector<Ferrule::Item>> offer = forge ? forge->CurrentOffer() : std::nullopt;
  if (!offer) return;
  for (std::size_t i = 0; i < offer->size(); ++i) {
    // A view is made past the end of the list or where the old one has died, in its own slot, so
    // view i keeps showing item i.
    if (i >= m_entries.size() || !m_entries[i]) {
      engine::SceneObject* made = m_entryPrefab.empty() ? nullptr : engine::Templates::Instantiate(m_entryPrefab, m_entryParent.Get());
      UICellItem* view = made ? made->GetComponent<UICellItem>() : nullptr;
      if (!view) return;
      if (i < m_entries.size()) {
        m_entries[i] = view;
      } else {
        m_entries.emplace_back(view);
      }
    }
    UICellItem* view = m_entries[i].Get();
    view->Refresh((*offer)[i]);
    view->Owner().SetActive(true);
  }
}

void UIOfferPopup_Forge::OnBuyClick() {
  const MainGameMode* mode = MainGameMode::Live();
  IForgeController* forge = mode ? mode->FController() : nullptr;
  std::optional<std::vector<Ferrule::Item>> offer = forge ? forge->CurrentOffer() : std::nullopt;
  if (!offer || offer->empty()) {
    // A record left from an earlier purchase must not be granted again for an empty offer.
    engine::Log::Warning("The forge offer has no items to buy.", this);
    return;
  }
  Ferrule::ItemsList record;
  // The offer is a local copy, so its items can be moved out.
  record.items = std::move(*offer);
  Ferrule::Persistence::SaveEncrypted(Constants::SaveKey::CURRENT_FORGE_OFFER, record);
  UIOfferPopup::OnBuyClick();
}

}  // namespace game
