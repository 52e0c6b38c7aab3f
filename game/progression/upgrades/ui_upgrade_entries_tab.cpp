/*
 * Keeps one row per item key for the tabs built on it, making rows from a template when they are
 * first needed. Lookups and redraws go through the handles in m_entries and pass over rows that
 * have been destroyed.
 */
#include "game/progression/upgrades/ui_upgrade_entries_tab.h"

#include <optional>

#include "game/core/configs/orvane_configs.h"
#include "game/core/mode/main_game_mode.h"
#include "game/progression/upgrades/ui_upgrade_entry.h"
#include "platform/engine/assets/templates.h"

namespace game {

UIUpgradeEntry* UIUpgradeEntriesTab::GetEntry(const Ferrule::Item& a_item, bool a_create) {
  const std::string key = a_item.TypeIDPair();
  for (const engine::Ref<UIUpgradeEntry>& entry : m_entries) {
    // A destroyed row never matches, so asking for its item with a_create makes a new one.
    if (UIUpgradeEntry* live = entry.Get(); live && live->TypeIdPair() == key) return live;
  }
  if (!a_create) return nullptr;
  // Without a configured parent the rows go under the tab's own object.
  engine::SceneObject* parent = m_entriesParent ? m_entriesParent.Get() : &Owner();
  engine::SceneObject* object = engine::Templates::Instantiate(m_entryPrefab, parent);
  UIUpgradeEntry* entry = object ? object->GetComponent<UIUpgradeEntry>() : nullptr;
  if (!entry) return nullptr;
  m_entries.emplace_back(entry);
  entry->BeginPlay(a_item);
  return entry;
}

void UIUpgradeEntriesTab::RefreshConfiguredRows(std::string_view a_type) {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  if (!configs) return;
  const std::optional<std::vector<Ferrule::Item>> items = configs->upgrades.GetByType(a_type);
  if (!items) return;
  for (const Ferrule::Item& configured : *items) {
    const Ferrule::Item* stored = MainGameMode::Get(configured.type, configured.id);
    // An item the player does not own yet still gets a row, begun from its table entry.
    const Ferrule::Item item = stored ? *stored : configured;
    // Refresh reads the store again, so a row that already existed shows the current level too.
    if (UIUpgradeEntry* entry = GetEntry(item, true)) entry->Refresh();
  }
}

void UIUpgradeEntriesTab::RefreshAllRows() {
  // A redraw may raise nothing, but copy the handles anyway: rows are never added here.
  const std::vector<engine::Ref<UIUpgradeEntry>> entries = m_entries;
  for (const engine::Ref<UIUpgradeEntry>& entry : entries) {
    if (UIUpgradeEntry* live = entry.Get()) live->Refresh();
  }
}

}  // namespace game
