/*
 * Keeps a row of partner cards, at most one per partner id, and tracks which is selected. Cards
 * come from BeginPlay, which loads a whole rarity, or from RefreshEntries with records chosen by
 * the caller; both go through GetEntry. A card click returns to OnEntryClick, which informs the
 * list's owner and then updates the selection. Enabling the list sorts owned cards to the front,
 * while item changes only redraw the cards.
 */
#include "game/progression/partners/ui/ui_partners_list.h"

#include <algorithm>

#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/progression/partners/partner_statics.h"
#include "game/progression/partners/ui/ui_partners_list_entry.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/scroll_view.h"
#include "platform/engine/ui/ui_rect.h"

namespace game {

void UIPartnersList::BeginPlay(EntryCallback a_callback) {
  m_entryClickCallback = std::move(a_callback);
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  if (!configs) return;
  // The tab type's numeric value is used directly as the rarity, so the enum values must match the
  // rarities in the config.
  if (const auto records = configs->partners.GetByRarity(static_cast<std::int32_t>(m_tabButtonType))) RefreshEntries(*records);
}

// Adds missing cards and redraws existing ones; cards whose record is not in the argument stay in
// the list.
void UIPartnersList::RefreshEntries(const std::vector<const PartnerData*>& a_records) {
  for (const PartnerData* record : a_records) {
    if (!record) continue;
    if (UIPartnersListEntry* entry = GetEntry(*record, true)) entry->Refresh();
  }
}

UIPartnersListEntry* UIPartnersList::GetEntry(const PartnerData& a_data, bool a_createFlag) {
  for (const engine::Ref<UIPartnersListEntry>& ref : m_entries) {
    UIPartnersListEntry* entry = ref.Get();
    if (entry && entry->PData && entry->PData->id == a_data.id) return entry;
  }
  if (!a_createFlag) return nullptr;
  engine::SceneObject* object = engine::Templates::Instantiate(m_entryPrefab, m_entriesParent.Get());
  UIPartnersListEntry* entry = object ? object->GetComponent<UIPartnersListEntry>() : nullptr;
  if (!entry) {
    if (object) engine::Destroy(object);
    return nullptr;
  }
  // The card's callback looks the list up through this reference, so a click after the list is
  // gone is ignored.
  const engine::Ref<UIPartnersList> self(this);
  entry->BeginPlay(a_data, [self](UIPartnersListEntry* a_entry) {
    if (UIPartnersList* list = self.Get()) list->OnEntryClick(a_entry);
  });
  m_entries.emplace_back(entry);
  return entry;
}

UIPartnersListEntry* UIPartnersList::GetLastSelectedEntry() const {
  // Before any selection, or once the selected card is gone, the first live card stands in; null
  // means there is none.
  if (UIPartnersListEntry* last = m_lastSelectedEntry.Get()) return last;
  for (const engine::Ref<UIPartnersListEntry>& ref : m_entries) {
    if (UIPartnersListEntry* entry = ref.Get()) return entry;
  }
  return nullptr;
}

void UIPartnersList::OnEntryClick(UIPartnersListEntry* a_entry) {
  // The callback runs even for a null card and with selection off; only the selection work below
  // is skipped then.
  if (m_entryClickCallback) m_entryClickCallback(a_entry);
  if (!selectionFlag || !a_entry) return;
  m_lastSelectedEntry = a_entry;
  for (const engine::Ref<UIPartnersListEntry>& ref : m_entries) {
    if (UIPartnersListEntry* entry = ref.Get()) entry->UpdateSelectionState(a_entry);
  }
}

void UIPartnersList::OnEnable() {
  GameWideEvents::e_onItemChange.Add(this, &UIPartnersList::OnItemChangeEvent);
  Reorder();
}

void UIPartnersList::OnDisable() { GameWideEvents::e_onItemChange.Remove(this, &UIPartnersList::OnItemChangeEvent); }

void UIPartnersList::OnItemChangeEvent(Ferrule::Item& a_item, std::int32_t /*a_delta*/, bool /*a_isNew*/) {
  // Cards are redrawn in place, so a partner bought while the list is open moves to the owned part
  // at the next OnEnable.
  if (a_item.type == Constants::Item::Type::PARTNER) RefreshAll();
}

void UIPartnersList::RefreshAll() {
  for (const engine::Ref<UIPartnersListEntry>& ref : m_entries) {
    if (UIPartnersListEntry* entry = ref.Get()) entry->Refresh();
  }
}

void UIPartnersList::Reorder() {
  // The lambda below dereferences each reference unchecked, so dead ones must go first.
  std::erase_if(m_entries, [](const engine::Ref<UIPartnersListEntry>& a_ref) { return !a_ref; });
  if (m_entries.empty()) return;
  const auto owned = [](const engine::Ref<UIPartnersListEntry>& a_ref) {
    return a_ref->PData && PartnerStatics::UserHasPartner(&*a_ref->PData);
  };
  // Owned cards first; the order within each part stays.
  std::stable_partition(m_entries.begin(), m_entries.end(), owned);
  std::size_t ownedCount = 0;
  for (std::size_t i = 0; i < m_entries.size(); ++i) {
    m_entries[i]->Owner().SetSiblingIndex(i);
    // After the partition the owned cards are contiguous from index 0, so the last owned index
    // plus one is their count.
    if (owned(m_entries[i])) ownedCount = i + 1;
  }
  // Selects the last owned card, replacing an earlier choice; the selection marks themselves
  // change in OnEntryClick.
  if (ownedCount > 0 && selectionFlag) m_lastSelectedEntry = m_entries[ownedCount - 1];
  if (engine::ScrollView* scroll = m_scrollRect.Get()) {
    // With no owned card the row starts at its left end rather than before it.
    const float position = (static_cast<float>(ownedCount) - 1.0f) / static_cast<float>(m_entries.size());
    // With 4 owned cards out of 10 the position is (4 - 1) / 10 = 0.3; with none owned, -0.1 is
    // raised to 0.
    scroll->SetNormalizedPosition({std::max(0.0f, position), 0.0f});
  }
}

}  // namespace game
