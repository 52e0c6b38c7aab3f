/*
 * Keeps one reusable entry object per skin id and arranges the entries by squad, ownership and
 * table data. Refresh stores the callback, hides what exists, then finds or creates an entry for
 * each skin passed in and shows it. Sort then reorders the siblings in the scene but not
 * m_entries, which is why Entries keeps its creation order.
 */
#include "game/progression/skins/ui_units_list.h"

#include <algorithm>

#include "game/core/configs/config_units.h"
#include "game/progression/skins/skins_access.h"
#include "game/progression/skins/ui_units_list_entry.h"
#include "game/progression/skins/unit_skins_sort.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/log/log.h"
#include "platform/engine/ui/ui_rect.h"  // before the scroll view, which uses it
#include "platform/engine/ui/scroll_view.h"

namespace game {

std::vector<UIUnitsListEntry*> UIUnitsList::Entries() const {
  std::vector<UIUnitsListEntry*> entries;
  for (const engine::Ref<UIUnitsListEntry>& entry : m_entries) {
    // References to destroyed entries stay in m_entries and are skipped here, so callers get live
    // pointers.
    if (entry) entries.push_back(entry.Get());
  }
  return entries;
}

void UIUnitsList::SetScrollPos(float a_verticalNormPos) {
  if (engine::ScrollView* scroll = m_scrollRect.Get()) scroll->SetVerticalNormalizedPosition(a_verticalNormPos);
}

UIUnitsListEntry* UIUnitsList::GetEntry(const SkinData& a_skin) {
  for (UIUnitsListEntry* entry : Entries()) {
    // Matching by id makes two table rows with the same id share one entry.
    if (entry->Id() == a_skin.id) return entry;
  }
  engine::SceneObject* object = engine::Templates::Instantiate(m_entryPrefab, m_entriesParent.Get());
  if (!object) return nullptr;
  UIUnitsListEntry* entry = object->GetComponent<UIUnitsListEntry>();
  if (!entry) {
    engine::Log::Error("The skin entry template \"" + m_entryPrefab + "\" has no UIUnitsListEntry", this);
    // The instance already sits under the parent, so it is removed rather than left as a stray
    // object.
    engine::Destroy(object);
    return nullptr;
  }
  entry->BeginPlay(a_skin, m_entryClickCallback);
  m_entries.emplace_back(entry);
  return entry;
}

void UIUnitsList::Refresh(const std::vector<std::shared_ptr<SkinData>>& a_skins,
                          IUnitsScreen::EntryClickCallback a_callback) {
  // Must be stored before the loop, since GetEntry hands this member to new entries.
  m_entryClickCallback = std::move(a_callback);
  // Entries whose skin is absent from a_skins stay hidden, yet they still take part in the sort.
  for (UIUnitsListEntry* entry : Entries()) entry->Owner().SetActive(false);
  for (const std::shared_ptr<SkinData>& skin : a_skins) {
    if (!skin) continue;
    UIUnitsListEntry* entry = GetEntry(*skin);
    if (!entry) continue;
    entry->Refresh(m_entryClickCallback);
    entry->Owner().SetActive(true);
  }
  Sort();
}

void UIUnitsList::Sort() {
  const IPlayerSquad* squad = LiveSquad();
  const Config_Units* table = SkinTable();
  struct Keyed {
    UIUnitsListEntry* entry;
    ItemSortData key;
  };
  std::vector<Keyed> keyed;
  for (UIUnitsListEntry* entry : Entries()) keyed.push_back({entry, ItemSortData::Of(&entry->MyItem, squad, table)});
  // A stable sort keeps entries with equal keys in creation order, so they don't swap places
  // between refreshes.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const Keyed& a_a, const Keyed& a_b) { return SortsBefore(a_a.key, a_b.key); });
  for (std::size_t index = 0; index < keyed.size(); ++index) {
    keyed[index].entry->Owner().SetSiblingIndex(index);
  }
  // Done last, because the loop above hands out indices from 0 and would otherwise push the frame
  // back.
  if (engine::SceneObject* frame = m_squadFrameImage.Get()) frame->SetAsFirstSibling();
}

}  // namespace game
