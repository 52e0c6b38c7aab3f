/*
 * Builds the board's cell table from the configuration or from stored JSON, and writes it back as
 * JSON. On reading, from_json hands each known kind to ReadKind, which hands each cell to
 * ReadCell; whatever they reject goes through LeaveOut into the log and readProblems. Both ways of
 * building give a list its full length first and then fill cells by index, so a cell keeps its
 * position whatever happens to its neighbours.
 */
#include "game/economy/cells/cells_save_data.h"

#include <exception>
#include <string>

#include "framework/items/item_json.h"
#include "framework/json/json_fields.h"
#include "framework/json/json_writer.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "platform/engine/log/log.h"

namespace game {
namespace {

using EType = EquipmentData::EType;

constexpr std::int32_t kFirstKind = static_cast<std::int32_t>(EType::MERGE_OBJECT);
constexpr std::int32_t kLastKind = static_cast<std::int32_t>(EType::COUNT);

bool IsCellKind(EType a_type) { return a_type != EType::NONE && a_type != EType::COUNT; }

// Must match the spelling CellTypeName writes, letter for letter: "equip" or "NONE" gives nullopt,
// and ReadKind then leaves that list out.
std::optional<ECellType> ParseCellType(const std::string& a_name) {
  if (a_name == "EQUIP") return ECellType::EQUIP;
  if (a_name == "INVENTORY") return ECellType::INVENTORY;
  return std::nullopt;
}

// Notes one thing the reading left out.
void LeaveOut(CellsSaveData& o_record, std::string a_what) {
  engine::Log::Warning("Stored board: " + a_what + " -> skipped");
  o_record.readProblems.push_back(std::move(a_what));
}

// The item of one stored cell, or null for an empty cell and for an item that cannot be
// one of a_kind's (left out).
CellItem ReadCell(const Ferrule::Json& a_cell, EType a_kind, const std::string& a_where, CellsSaveData& o_record) {
  if (a_cell.is_null()) return nullptr;
  Ferrule::Item item;
  try {
    a_cell.get_to(item);
  } catch (const std::exception& a_error) {
    LeaveOut(o_record, a_where + " holds no readable item (" + a_error.what() + ")");
    return nullptr;
  }
  // Level 0 passes, -4 does not. The id must name the kind the cell is stored under, so a FORGE_1
  // item in a MERGE_OBJECT list is dropped, not moved to its own kind.
  if (item.type != Constants::Item::Type::EQUIPMENT || item.id != EquipmentData::NameOf(a_kind) || item.amount < 0) {
    LeaveOut(o_record, a_where + " holds " + item.ToString() + ", not an equipment item of its kind with a level");
    return nullptr;
  }
  return std::make_shared<Ferrule::Item>(std::move(item));
}

void ReadKind(const Ferrule::Json& a_lists, EType a_kind, const std::string& a_kindName, CellsSaveData& o_record) {
  if (!a_lists.is_object()) {
    LeaveOut(o_record, "kind " + a_kindName + " is not an object");
    return;
  }
  // Even an empty object adds the kind's entry. The reference stays good because no other kind is
  // added to the table before this method returns.
  CellTypeLists& lists = o_record.data->FindOrAdd(a_kind);
  for (const auto& [typeName, cells] : a_lists.items()) {
    const std::optional<ECellType> type = ParseCellType(typeName);
    const std::string where = a_kindName + "/" + typeName;
    if (!type) {
      LeaveOut(o_record, "unknown cell type " + where);
      continue;
    }
    if (lists.Find(*type)) {
      LeaveOut(o_record, "second list " + where);
      continue;
    }
    if (cells.is_null()) continue;  // a missing list; the configuration fills it in
    if (!cells.is_array()) {
      LeaveOut(o_record, where + " is not a list");
      continue;
    }
    // All cells start null, so one that ReadCell rejects stays empty at its own index: [gun, bad,
    // gun] becomes [gun, null, gun].
    CellList& list = lists.Add(*type, cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
      list[i] = ReadCell(cells[i], a_kind, where + "[" + std::to_string(i) + "]", o_record);
    }
  }
}

}  // namespace

CellsSaveData CellsSaveData::NewCells() {
  CellsSaveData record;
  // Without a configuration the table is thus empty rather than absent, and to_json writes {} for
  // it, not null.
  record.data.emplace();
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  if (!configs) return record;
  for (std::int32_t value = kFirstKind; value <= kLastKind; ++value) {
    const auto kind = static_cast<EType>(value);
    const std::int32_t equip = configs->equipment.GetCellsAmount(kind, ECellType::EQUIP);
    const std::int32_t inventory = configs->equipment.GetCellsAmount(kind, ECellType::INVENTORY);
    if (equip <= 0 && inventory <= 0) continue;
    CellTypeLists& lists = record.data->FindOrAdd(kind);
    // The clamp comes before the cast because a negative amount turned into std::size_t would ask
    // for an enormous list.
    lists.Add(ECellType::EQUIP, static_cast<std::size_t>(std::max(equip, 0)));
    lists.Add(ECellType::INVENTORY, static_cast<std::size_t>(std::max(inventory, 0)));
  }
  // Runs after the lists exist, since each item needs an EQUIP cell. The cell gets its own copy,
  // so a level raised on the board does not change the configuration.
  for (const Ferrule::Item& item : configs->general.initialItems) {
    if (item.type != Constants::Item::Type::EQUIPMENT) continue;
    const std::optional<EType> kind = EquipmentData::Parse(item.id);
    if (!kind || !IsCellKind(*kind)) continue;
    CellTypeLists* lists = record.data->Find(*kind);
    CellList* equip = lists ? lists->Find(ECellType::EQUIP) : nullptr;
    if (!equip || equip->empty()) {
      engine::Log::Error("The initial item " + item.ToString() + " has no EQUIP cell to start in");
      continue;
    }
    (*equip)[0] = std::make_shared<Ferrule::Item>(item);
  }
  return record;
}

// Looks at list lengths, not at contents: a board whose cells are all empty is valid.
bool CellsSaveDataExtension::IsValid(const CellsSaveData* a_record) {
  if (!a_record || !a_record->data) return false;
  const CellTypeLists* guns = a_record->data->Find(EType::MERGE_OBJECT);
  if (!guns) return false;
  const CellList* equip = guns->Find(ECellType::EQUIP);
  const CellList* inventory = guns->Find(ECellType::INVENTORY);
  return equip && !equip->empty() && inventory && !inventory->empty();
}

void to_json(Ferrule::Json& o_json, const CellsSaveData& a_record) {
  o_json = Ferrule::Json::object();
  if (!a_record.data) {
    o_json["data"] = nullptr;
    return;
  }
  Ferrule::Json kinds = Ferrule::Json::object();
  for (const auto& [kind, lists] : a_record.data->kinds) {
    Ferrule::Json types = Ferrule::Json::object();
    for (const auto& [type, cells] : lists.lists) {
      Ferrule::Json array = Ferrule::Json::array();
      for (const CellItem& cell : cells) {
        if (cell) {
          array.push_back(*cell);
        } else {
          // The null holds the place, so filled cells after it are read back at the same index.
          array.push_back(nullptr);
        }
      }
      types[CellTypeName(type)] = std::move(array);
    }
    kinds[EquipmentData::NameOf(kind)] = std::move(types);
  }
  o_json["data"] = std::move(kinds);
}

// Fills a local record and moves it out at the end, so an exception on the way leaves o_record as
// it was.
void from_json(const Ferrule::Json& a_json, CellsSaveData& o_record) {
  Ferrule::RequireObject(a_json, "board record");
  CellsSaveData record;
  // Taken before anything is left out, so the backup is complete. It is written from the parsed
  // JSON, so its spacing can differ from the stored text.
  record.readSource = Ferrule::WriteJson(a_json);
  // A missing field and a null one both leave the table unset, which still counts as a successful
  // read.
  const Ferrule::Json* data = Ferrule::FindField(a_json, "data");
  if (data && !data->is_null()) {
    Ferrule::RequireObject(*data, "board record data");
    record.data.emplace();
    for (const auto& [kindName, lists] : data->items()) {
      const std::optional<EType> kind = EquipmentData::Parse(kindName);
      if (!kind || !IsCellKind(*kind)) {
        LeaveOut(record, "unknown kind " + kindName);
        continue;
      }
      // Must come before ReadKind, whose FindOrAdd would return the existing entry and mix both
      // entries' lists.
      if (record.data->Find(*kind)) {
        LeaveOut(record, "second entry of kind " + kindName);
        continue;
      }
      ReadKind(lists, *kind, kindName, record);
    }
  }
  o_record = std::move(record);
}

}  // namespace game
