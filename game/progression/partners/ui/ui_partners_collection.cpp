/*
 * Builds the overview of what the owned partners give together. Refresh fills the total rows, then
 * the per-modifier lists, and finally rebuilds the layout over both. Total rows are pooled by
 * position, whereas modifier lists are found again by key through GetByMFEntry. Item change events
 * trigger the same Refresh while the component is enabled.
 */
#include "game/progression/partners/ui/ui_partners_collection.h"

#include "framework/locale/locale.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/core/ui/widgets/nested_scroll_forwarder.h"
#include "game/progression/partners/partners_controller.h"
#include "game/progression/partners/ui/ui_partner_modifier.h"
#include "game/progression/partners/ui/ui_partners_by_mf_list.h"
#include "game/progression/partners/ui/ui_partners_list.h"
#include "game/progression/partners/ui/ui_partners_list_entry.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/ui_rect.h"

namespace game {

void UIPartnersCollection::OnEnable() {
  Refresh();
  GameWideEvents::e_onItemChange.Add(this, &UIPartnersCollection::OnItemChangeEvent);
}

void UIPartnersCollection::OnDisable() {
  GameWideEvents::e_onItemChange.Remove(this, &UIPartnersCollection::OnItemChangeEvent);
}

void UIPartnersCollection::OnItemChangeEvent(Ferrule::Item& a_item, std::int32_t /*a_delta*/, bool /*a_isNew*/) {
  if (a_item.type == Constants::Item::Type::PARTNER) Refresh();
}

void UIPartnersCollection::Refresh() {
  RefreshTotals();
  RefreshByMfs();
  // The rebuild comes last because the steps before it can add rows, lists and cards that change
  // the size of the content.
  if (engine::UiRect* rect = GetComponent<engine::UiRect>()) engine::Layout::RebuildNow(*rect);
}

void UIPartnersCollection::RefreshTotals() {
  for (const engine::Ref<UIPartnerModifier>& row : m_entries) {
    if (UIPartnerModifier* live = row.Get()) live->Owner().SetActive(false);
  }
  // Dead rows are removed so that m_entries[i] below can be used unchecked.
  std::erase_if(m_entries, [](const engine::Ref<UIPartnerModifier>& a_row) { return !a_row; });
  const std::vector<OrvaneStatics::BonusTexts> rows = PartnersController::GetUserPartnersTotalMfsForUI();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i >= m_entries.size()) {
      engine::SceneObject* object = engine::Templates::Instantiate(m_modifierPrefab, m_modifiersParent.Get());
      UIPartnerModifier* row = object ? object->GetComponent<UIPartnerModifier>() : nullptr;
      if (!row) {
        if (object) engine::Destroy(object);
        // A failed template ends the totals only; Refresh still goes on to the modifier lists.
        return;
      }
      m_entries.emplace_back(row);
    }
    m_entries[i]->Refresh(rows[i]);
    m_entries[i]->Owner().SetActive(true);
  }
}

void UIPartnersCollection::RefreshByMfs() {
  for (const auto& [key, partners] : PartnersController::GetPartnersByMfs()) {
    UIPartnersByMfList* list = GetByMFEntry(key, true);
    if (!list) continue;
    // The key serves as both sprite name and text id: "ATTRIBUTE_DAMAGE" gives "<sprite
    // name=ATTRIBUTE_DAMAGE>" followed by the text for PREFIX plus that key.
    list->Refresh("<sprite name=" + key + ">" + Ferrule::Locale::GetText(std::string(Constants::SID::PREFIX) + key), partners);
  }
}

UIPartnersByMfList* UIPartnersCollection::GetByMFEntry(const std::string& a_id, bool a_createFlag) {
  for (const engine::Ref<UIPartnersByMfList>& ref : m_byMfsEntries) {
    if (UIPartnersByMfList* entry = ref.Get(); entry && entry->Id() == a_id) return entry;
  }
  if (!a_createFlag) return nullptr;
  engine::SceneObject* object = engine::Templates::Instantiate(m_byMfPrefab, m_byMfsParent.Get());
  UIPartnersByMfList* entry = object ? object->GetComponent<UIPartnersByMfList>() : nullptr;
  if (!entry) {
    if (object) engine::Destroy(object);
    return nullptr;
  }
  // The id must be set for later calls to find this list; otherwise each refresh would create
  // another one for the same key.
  entry->SetId(a_id);
  if (NestedScrollForwarder* forwarder = object->GetComponentInChildren<NestedScrollForwarder>(true)) {
    forwarder->parentScrollRect = m_verticalScrollRect;
  }
  if (UIPartnersList* list = entry->m_list.Get()) {
    // Cards here only open the popup: with the flag off, a click neither records a last selected
    // card nor updates the selection marks.
    list->selectionFlag = false;
    list->SetClickCallback([](UIPartnersListEntry* a_card) {
      // The pointer refers to the card's own record, which the popup's panel copies.
      if (a_card && a_card->PData) UIMain::TogglePartnerInfoPopup(true, &*a_card->PData);
    });
  }
  m_byMfsEntries.emplace_back(entry);
  return entry;
}

}  // namespace game
