/*
 * Runs the skins panel: it feeds the skin table to the list and passes entry clicks to whichever
 * handler is current. The list receives a wrapper that reads m_entryClickCallback at click time,
 * so the handler can change without rebuilding entries. While enabled, the panel listens to the
 * game-wide events and refreshes the list when ownership or the squad changes. The squad queries
 * and the unit view forwarding serve callers that drive the panel from outside.
 */
#include "game/progression/skins/ui_units.h"

#include "game/core/configs/config_units.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/interfaces/battle_interfaces.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/progression/skins/skins_access.h"
#include "game/progression/skins/ui_unit_info.h"
#include "game/progression/skins/ui_units_list.h"
#include "game/progression/skins/ui_units_list_entry.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/ui/selectable.h"

namespace game {

void UIUnits::Toggle(bool a_on, EntryClickCallback a_clickCallback) {
  // The handler is replaced before the panel changes state, so listeners of e_onToggle already
  // find the new one in place. An empty callback clears the old handler.
  m_entryClickCallback = std::move(a_clickCallback);
  Owner().SetActive(a_on);
  e_onToggle.Raise(a_on);
}

void UIUnits::SetEntryClickCallback(EntryClickCallback a_callback) {
  m_entryClickCallback = std::move(a_callback);
  RefreshList();
}

void UIUnits::SetScrollNormPos(float a_verticalNormPos) {
  if (UIUnitsList* list = m_skinsList.Get()) list->SetScrollPos(a_verticalNormPos);
}

UIUnitsListEntry* UIUnits::GetAvailableUnitsForSquad() const {
  const UIUnitsList* list = m_skinsList.Get();
  if (!list) return nullptr;
  const IPlayerSquad* squad = LiveSquad();
  for (UIUnitsListEntry* entry : list->Entries()) {
    // Without a live squad no skin counts as placed, so the first owned entry is returned.
    const bool inSquad = squad && squad->HasSkinInActive(entry->Id());
    if (!inSquad && MainGameMode::Has(entry->MyItem)) return entry;
  }
  return nullptr;
}

engine::Ref<engine::SceneObject> UIUnits::GetAvailableUnitForSquadButton() const {
  const UIUnitsListEntry* entry = GetAvailableUnitsForSquad();
  engine::Transform* button = entry ? entry->GetButtonTransform() : nullptr;
  // Both a missing entry and an entry without a set button end in an empty reference.
  return button ? engine::Ref<engine::SceneObject>(&button->Owner()) : engine::Ref<engine::SceneObject>();
}

void UIUnits::OnUnitSkinEntryClick(EUnitsEntryAction a_type, const Ferrule::Item& a_item) {
  // The found view is kept, so later calls skip the scene search until the reference becomes empty
  // again.
  if (!m_unitInfo) m_unitInfo = engine::FindObjectOfType<UIUnitInfo>(true);
  if (UIUnitInfo* info = m_unitInfo.Get()) info->OnUnitSkinEntryClick(a_type, a_item);
}

void UIUnits::OnEnable() {
  if (engine::Button* close = m_closeButton.Get()) close->e_onClick.Add(this, &UIUnits::OnCloseClick);
  GameWideEvents::e_onItemChange.Add(this, &UIUnits::OnItemChangeEvent);
  GameWideEvents::e_onNewUnitInSquad.Add(this, &UIUnits::OnNewUnitInSquadEvent);
  // Events are not heard while the panel is disabled, so the list catches up here on changes it
  // missed.
  RefreshList();
}

void UIUnits::OnDisable() {
  if (engine::Button* close = m_closeButton.Get()) close->e_onClick.Remove(this, &UIUnits::OnCloseClick);
  GameWideEvents::e_onItemChange.Remove(this, &UIUnits::OnItemChangeEvent);
  GameWideEvents::e_onNewUnitInSquad.Remove(this, &UIUnits::OnNewUnitInSquadEvent);
}

void UIUnits::OnCloseClick() { UIMain::ToggleUnitSkins(false, nullptr); }

void UIUnits::RefreshList() {
  UIUnitsList* list = m_skinsList.Get();
  const Config_Units* table = SkinTable();
  // Without a list or a loaded table the entries stay as they are.
  if (!list || !table || !table->data) return;
  list->Refresh(*table->data, [self = engine::Ref<UIUnits>(this)](EUnitsEntryAction a_type, const Ferrule::Item& a_item) {
    if (UIUnits* panel = self.Get()) panel->OnEntryClick(a_type, a_item);
  });
}

void UIUnits::OnEntryClick(EUnitsEntryAction a_type, const Ferrule::Item& a_item) {
  // With no handler set, the click is dropped.
  if (m_entryClickCallback) m_entryClickCallback(a_type, a_item);
}

void UIUnits::OnItemChangeEvent(Ferrule::Item& a_item, std::int32_t /*a_delta*/, bool /*a_newFlag*/) {
  // Entries depend on which skins are owned, so changes of other item types, such as a currency,
  // need no new pass over the list.
  if (a_item.type == Constants::Item::Type::UNIT) RefreshList();
}

void UIUnits::OnNewUnitInSquadEvent(Unit_Player* /*a_unit*/, std::int32_t /*a_index*/, const std::string& /*a_id*/) {
  // A placed unit changes both the in-squad marks and the sort order, so the whole list is
  // refreshed rather than one entry.
  RefreshList();
}

}  // namespace game
