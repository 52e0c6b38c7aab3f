#pragma once
// The cell table of the board: for each equipment kind, its lists of cells by cell type
// (EQUIP, the worn or squad cells, before INVENTORY, the board), each cell holding an
// equipment item or nothing. Kinds and cell types keep the order in which they were added.
//
// Rules callers rely on:
// - A cell holds a shared item: the board's own object, which the cell views show as well,
//   so a level raised in place is seen by the view that shows it. Copy what you keep apart.
// - Lists never change length once the table is built.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "framework/items/item.h"
#include "game/core/configs/equipment_data.h"

namespace game {

using CellItem = std::shared_ptr<Ferrule::Item>;
using CellList = std::vector<CellItem>;

// The cell lists of one kind, by cell type.
struct CellTypeLists {
  std::vector<std::pair<ECellType, CellList>> lists;

  // The list of a cell type, or null.
  CellList* Find(ECellType a_type);
  const CellList* Find(ECellType a_type) const;
  // Adds an empty list of a_count cells; EQUIP goes before any INVENTORY list.
  CellList& Add(ECellType a_type, std::size_t a_count);
};

struct CellsTable {
  std::vector<std::pair<EquipmentData::EType, CellTypeLists>> kinds;

  CellTypeLists* Find(EquipmentData::EType a_type);
  const CellTypeLists* Find(EquipmentData::EType a_type) const;
  // The lists of a kind, added (empty) at the end when absent.
  CellTypeLists& FindOrAdd(EquipmentData::EType a_type);
};

// The table's searches, as the board and its features use them.
struct CellsControllerExtensions {
  // The lists of a kind, or null.
  static CellTypeLists* CellsTableByEquipmentType(CellsTable* a_table, EquipmentData::EType a_type);
  // The first free cell of a kind's lists, in list order: an EQUIP list from its middle
  // outward (for six cells 2, 3, 1, 4, 0, 5), any other list from index 0. False, with
  // INVENTORY and -1, when every cell is filled.
  static bool HasFreeSlot(const CellTypeLists* a_lists, ECellType& o_type, std::int32_t& o_index);
  static bool HasFreeSlot(const CellsTable* a_table, EquipmentData::EType a_type, ECellType& o_type,
                          std::int32_t& o_index);
  // The order in which an EQUIP list of a_count cells is searched.
  static std::vector<std::int32_t> EquipSearchOrder(std::int32_t a_count);
};

// "EQUIP", "INVENTORY", "NONE"; a value outside the enumeration gives its number.
std::string CellTypeName(ECellType a_type);

}  // namespace game
