#pragma once
// UIPartnersList: a sideways row of partner cards, one per record it was given, made from
// the card template under its entries parent. While enabled it follows the partner levels:
// owned partners come first (in configured order), the last of them is the selected card
// and the row scrolls to it.
//
// Rules: cards are never removed, only added and refreshed. A list whose selection flag is
// off reports clicks and keeps no selection.

#include <functional>
#include <string>
#include <vector>

#include "game/core/configs/config_partners.h"
#include "game/progression/partners/ui/ui_partners_tab_button.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace Ferrule {
struct Item;
}

namespace engine {
class ScrollView;
class SceneObject;
}  // namespace engine

namespace game {

class UIPartnersListEntry;

class UIPartnersList : public engine::Component {
 public:
  using EntryCallback = std::function<void(UIPartnersListEntry*)>;

  std::string m_entryPrefab;  // the card template's address
  engine::Ref<engine::SceneObject> m_entriesParent;
  engine::Ref<engine::ScrollView> m_scrollRect;  // sideways
  UIPartnersTabButton::EType m_tabButtonType = UIPartnersTabButton::EType::COMMON;
  std::vector<engine::Ref<UIPartnersListEntry>> m_entries;
  EntryCallback m_entryClickCallback;
  engine::Ref<UIPartnersListEntry> m_lastSelectedEntry;
  bool selectionFlag = true;

  UIPartnersTabButton::EType Rarrity() const { return m_tabButtonType; }

  // Keeps the callback and fills the list with the partners of its rarity.
  void BeginPlay(EntryCallback a_callback);
  void SetClickCallback(EntryCallback a_callback) { m_entryClickCallback = std::move(a_callback); }
  // A card for each record, in order (found by partner id or made), each refreshed.
  void RefreshEntries(const std::vector<const PartnerData*>& a_records);
  // The card of the record's id; made and appended when asked and missing, else null.
  UIPartnersListEntry* GetEntry(const PartnerData& a_data, bool a_createFlag);
  // The last selected card, else the first card, else null.
  UIPartnersListEntry* GetLastSelectedEntry() const;
  void OnEntryClick(UIPartnersListEntry* a_entry);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnItemChangeEvent(Ferrule::Item& a_item, std::int32_t a_delta, bool a_isNew);
  // Owned cards first, the last of them selected, the row scrolled to it.
  void Reorder();
  void RefreshAll();
};

}  // namespace game
