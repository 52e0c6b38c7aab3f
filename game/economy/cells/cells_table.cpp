/*
 * Keeps the board's cells in vectors of pairs searched from the front, so the order of adding is
 * also the order of writing and of looking for a free cell. Find and FindOrAdd lead from a kind to
 * its lists and from a cell type to its cells, and HasFreeSlot walks those lists. The pointers and
 * references they return point into the vectors, so adding a kind or a list can invalidate them.
 */
#include "game/economy/cells/cells_table.h"

#include <string>

namespace game {

CellList* CellTypeLists::Find(ECellType a_type) {
  for (auto& [type, list] : lists) {
    if (type == a_type) return &list;
  }
  return nullptr;
}

const CellList* CellTypeLists::Find(ECellType a_type) const { return const_cast<CellTypeLists*>(this)->Find(a_type); }

// Makes a_count null cells. With only INVENTORY present, EQUIP is inserted at its position, giving
// EQUIP, INVENTORY; otherwise the list goes to the end. Callers check for an existing list first,
// since Find would return only the first of two.
CellList& CellTypeLists::Add(ECellType a_type, std::size_t a_count) {
  auto at = lists.end();
  if (a_type == ECellType::EQUIP) {
    for (auto it = lists.begin(); it != lists.end(); ++it) {
      if (it->first == ECellType::INVENTORY) {
        at = it;
        break;
      }
    }
  }
  return lists.insert(at, {a_type, CellList(a_count)})->second;
}

CellTypeLists* CellsTable::Find(EquipmentData::EType a_type) {
  for (auto& [type, lists] : kinds) {
    if (type == a_type) return &lists;
  }
  return nullptr;
}

const CellTypeLists* CellsTable::Find(EquipmentData::EType a_type) const {
  return const_cast<CellsTable*>(this)->Find(a_type);
}

CellTypeLists& CellsTable::FindOrAdd(EquipmentData::EType a_type) {
  if (CellTypeLists* found = Find(a_type)) return *found;
  return kinds.emplace_back(a_type, CellTypeLists{}).second;
}

CellTypeLists* CellsControllerExtensions::CellsTableByEquipmentType(CellsTable* a_table, EquipmentData::EType a_type) {
  return a_table ? a_table->Find(a_type) : nullptr;
}

// Starts at the middle, the left one of two for an even count, and tries right before left at each
// step. For four cells mid is 1: step 1 adds 2 and 0, step 2 adds 3 and skips -1, giving 1, 2, 0,
// 3.
std::vector<std::int32_t> CellsControllerExtensions::EquipSearchOrder(std::int32_t a_count) {
  std::vector<std::int32_t> order;
  if (a_count <= 0) return order;
  const std::int32_t mid = (a_count - 1) / 2;
  order.push_back(mid);
  for (std::int32_t step = 1; static_cast<std::int32_t>(order.size()) < a_count; ++step) {
    if (mid + step < a_count) order.push_back(mid + step);
    if (mid - step >= 0) order.push_back(mid - step);
  }
  return order;
}

bool CellsControllerExtensions::HasFreeSlot(const CellTypeLists* a_lists, ECellType& o_type, std::int32_t& o_index) {
  o_type = ECellType::INVENTORY;
  o_index = -1;
  if (!a_lists) return false;
  for (const auto& [type, list] : a_lists->lists) {
    if (list.empty()) continue;
    const auto count = static_cast<std::int32_t>(list.size());
    if (type == ECellType::EQUIP) {
      for (const std::int32_t index : EquipSearchOrder(count)) {
        if (!list[static_cast<std::size_t>(index)]) {
          o_type = type;
          o_index = index;
          return true;
        }
      }
      // A full EQUIP list does not end the search; the lists after it are still tried.
      continue;
    }
    for (std::int32_t index = 0; index < count; ++index) {
      if (!list[static_cast<std::size_t>(index)]) {
        o_type = type;
        o_index = index;
        return true;
      }
    }
  }
  return false;
}

bool CellsControllerExtensions::HasFreeSlot(const CellsTable* a_table, EquipmentData::EType a_type, ECellType& o_type,
                                            std::int32_t& o_index) {
  return HasFreeSlot(a_table ? a_table->Find(a_type) : nullptr, o_type, o_index);
}

// These names become the keys of the stored JSON, so changing one makes ParseCellType reject the
// lists saved under it.
std::string CellTypeName(ECellType a_type) {
  switch (a_type) {
    case ECellType::NONE:
      return "NONE";
    case ECellType::EQUIP:
      return "EQUIP";
    case ECellType::INVENTORY:
      return "INVENTORY";
  }
  return std::to_string(static_cast<std::int32_t>(a_type));
}

}  // namespace game
