/*
 * Keeps a list of boost rows and brings them up to date at opening and on boost updates. Toggle
 * changes the subscription first, then shows or closes the popup. On showing, RefreshEntries reads
 * the controller's current state into the rows; after that an update touches only the row with its
 * key.
 */
#include "game/economy/boosts/ui/ui_boosts.h"

#include <optional>

#include "game/core/configs/orvane_configs.h"
#include "game/core/hub/game_wide_events.h"
#include "game/economy/boosts/boosts_controller.h"
#include "game/economy/boosts/ui/boost_popups.h"
#include "game/economy/boosts/ui/ui_boosts_entry.h"
#include "platform/engine/assets/templates.h"

namespace game {

void UIBoosts::StartHook() {
  PopupPanel::StartHook();
  if (engine::Button* close = m_closeButton.Get()) close->e_onClick.Add(this, &UIBoosts::OnCloseClick);
}

void UIBoosts::DestructionHook() {
  // Covers a popup destroyed while open, when no Toggle(false) has removed the handler.
  ToggleSubsToBoostUpdates(false);
  if (engine::Button* close = m_closeButton.Get()) close->e_onClick.Remove(this, &UIBoosts::OnCloseClick);
  PopupPanel::DestructionHook();
}

void UIBoosts::Toggle(bool a_on) {
  ToggleSubsToBoostUpdates(a_on);
  if (a_on) {
    Show();
    RefreshEntries();
  } else if (IsShown() || IsShowing()) {
    Close();
  }
}

void UIBoosts::OnCloseClick() { ToggleBoostsPopup(false); }

void UIBoosts::ToggleSubsToBoostUpdates(bool a_on) {
  // Removed first, so that a popup shown twice still hears each update once.
  GameWideEvents::e_onBoostUpdate.Remove(this, &UIBoosts::OnBoostUpdateEvent);
  if (a_on) GameWideEvents::e_onBoostUpdate.Add(this, &UIBoosts::OnBoostUpdateEvent);
}

UIBoostsEntry* UIBoosts::FindEntry(const std::string& a_key) const {
  for (const engine::Ref<UIBoostsEntry>& entry : m_entries) {
    // A row that no longer exists gives null and is passed over, so RefreshEntries makes a new one
    // for that boost.
    if (UIBoostsEntry* live = entry.Get(); live && live->Key() == a_key) return live;
  }
  return nullptr;
}

void UIBoosts::RefreshEntries() {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  const std::optional<std::vector<Ferrule::Item>> boosts = configs ? configs->upgrades.GetBoostItems(false) : std::nullopt;
  // With no configuration or no boost list, the existing rows stay as they are.
  if (!boosts) return;
  const BoostsController* controller = BoostsController::Live();
  for (const Ferrule::Item& boost : *boosts) {
    UIBoostsEntry* entry = FindEntry(boost.TypeIDPair());
    if (!entry) {
      engine::SceneObject* object = engine::Templates::Instantiate(m_entryPrefab, m_entriesParent.Get());
      entry = object ? object->GetComponent<UIBoostsEntry>() : nullptr;
      // A boost whose row could not be made is skipped without stopping the others; as nothing is
      // stored for it, the next call tries again.
      if (!entry) continue;
      // Gives a new row its item, which the Refresh below depends on; rows found again skip this
      // step.
      entry->BeginPlay(boost);
      m_entries.emplace_back(entry);
    }
    entry->Refresh(controller ? controller->GetBoostData(boost) : nullptr);
  }
}

void UIBoosts::OnBoostUpdateEvent(const BoostData* a_data) {
  if (!a_data) return;
  // An update for a boost without a row, such as a special one, is ignored.
  if (UIBoostsEntry* entry = FindEntry(a_data->item.TypeIDPair())) entry->Refresh(a_data);
}

}  // namespace game
