#include "game/economy/cells/cells_save_trigger.h"

#include <set>
#include <string>

#include "framework/persistence/persistence.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "platform/engine/log/log.h"

namespace game {
namespace {

using EType = EquipmentData::EType;

// Adds to a_record the lists of a_fresh that it lacks or holds empty; returns the kinds
// whose lists were added that way.
std::set<EType> AddMissingCells(CellsSaveData& a_record, const CellsSaveData& a_fresh) {
  std::set<EType> grown;
  if (!a_fresh.data) return grown;
  for (const auto& [kind, freshLists] : a_fresh.data->kinds) {
    CellTypeLists& lists = a_record.data->FindOrAdd(kind);
    for (const auto& [type, freshCells] : freshLists.lists) {
      if (freshCells.empty()) continue;
      CellList* stored = lists.Find(type);
      if (stored && !stored->empty()) continue;
      if (stored) {
        *stored = CellList(freshCells.size());
      } else {
        lists.Add(type, freshCells.size());
      }
      grown.insert(kind);
    }
  }
  return grown;
}

// The initial equipment of a_fresh placed into the empty EQUIP cell 0 of the kinds in a_kinds.
void PlaceInitialEquipment(CellsSaveData& a_record, const CellsSaveData& a_fresh, const std::set<EType>& a_kinds) {
  for (const EType kind : a_kinds) {
    const CellTypeLists* freshLists = a_fresh.data->Find(kind);
    const CellList* freshEquip = freshLists ? freshLists->Find(ECellType::EQUIP) : nullptr;
    CellList* equip = a_record.data->FindOrAdd(kind).Find(ECellType::EQUIP);
    if (!freshEquip || freshEquip->empty() || !(*freshEquip)[0] || !equip || equip->empty() || (*equip)[0]) continue;
    (*equip)[0] = (*freshEquip)[0];
  }
}

}  // namespace

CellsSaveData CellsSaveTrigger::Load() {
  CellsSaveData record;
  const Ferrule::StoredRead read = Ferrule::Persistence::ReadEncrypted(Constants::SaveKey::CELLS, record);
  CellsSaveData fresh = CellsSaveData::NewCells();
  if (read != Ferrule::StoredRead::Loaded || !record.data) {
    if (read == Ferrule::StoredRead::Loaded) engine::Log::Warning("The stored board holds no cells: a new board is made");
    return fresh;
  }
  if (!record.readProblems.empty()) {
    std::string reason = "parts of the board could not be read:";
    for (const std::string& problem : record.readProblems) reason += " " + problem + ";";
    Ferrule::Persistence::KeepUnreadable(Constants::SaveKey::CELLS, record.readSource, reason);
  }
  const bool hadGuns = CellsSaveDataExtension::IsValid(&record);
  const std::set<EType> grown = AddMissingCells(record, fresh);
  // A board without its guns' cells would have been replaced by a new one: it gets the new
  // board's starting equipment where it got new cells, and keeps everything else.
  if (!hadGuns) PlaceInitialEquipment(record, fresh, grown);
  if (!CellsSaveDataExtension::IsValid(&record)) {
    engine::Log::Error("The stored board cannot be completed from the configuration: a new board is made");
    return fresh;
  }
  record.readProblems.clear();
  record.readSource.clear();
  return record;
}

void CellsSaveTrigger::OnCreate() {
  GameWideEvents::e_onNewItemToCell.Add(this, &CellsSaveTrigger::OnCellPlacementEvent);
  GameWideEvents::e_onAddItemToCell.Add(this, &CellsSaveTrigger::OnCellPlacementEvent);
  GameWideEvents::e_onCellItemUpdate.Add(this, &CellsSaveTrigger::OnCellPlacementEvent);
}

void CellsSaveTrigger::OnDestroy() {
  GameWideEvents::e_onCellItemUpdate.Remove(this, &CellsSaveTrigger::OnCellPlacementEvent);
  GameWideEvents::e_onAddItemToCell.Remove(this, &CellsSaveTrigger::OnCellPlacementEvent);
  GameWideEvents::e_onNewItemToCell.Remove(this, &CellsSaveTrigger::OnCellPlacementEvent);
}

void CellsSaveTrigger::OnCellPlacementEvent(const Ferrule::Item& /*a_item*/, ECellType /*a_cellType*/,
                                            std::int32_t /*a_index*/) {
  MainGameMode::Save();
}

}  // namespace game
