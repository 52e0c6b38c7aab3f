#pragma once
// UIUpgradeEntriesTab: the list part shared by the upgrades and the artifacts tabs: rows
// made from a template under a parent, one per item, found again by the item's key. Rows
// are made on demand and kept for the life of the tab.

#include <string>
#include <string_view>
#include <vector>

#include "framework/items/item.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/core/scene_object.h"

namespace game {

class UIUpgradeEntry;

class UIUpgradeEntriesTab : public engine::Component {
 public:
  // Scene data.
  std::string m_entryPrefab;
  engine::Ref<engine::SceneObject> m_entriesParent;

  // The row of the item's key; else, when a_create, a new row begun with the item; else null.
  UIUpgradeEntry* GetEntry(const Ferrule::Item& a_item, bool a_create);
  const std::vector<engine::Ref<UIUpgradeEntry>>& Entries() const { return m_entries; }

 protected:
  // For every configured item of the type in table order: its row (made when missing) is
  // redrawn from the store.
  void RefreshConfiguredRows(std::string_view a_type);
  // Redraws every row that still exists from the store.
  void RefreshAllRows();

 private:
  std::vector<engine::Ref<UIUpgradeEntry>> m_entries;
};

}  // namespace game
