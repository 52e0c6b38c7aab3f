#pragma once
// CellsSaveData: the stored record "CELLS" of the board, and the rules for building a new
// table and for reading a stored one.
//
// The JSON form: {"data": null | {"<kind name>": {"EQUIP": [cell, ...], "INVENTORY": [...]}}},
// kinds in table order, EQUIP before INVENTORY, an empty cell null and a filled one an item
// object ({"type","id","amount","max","TypeIDPair"}).
//
// Reading is tolerant, because a whole board must never be lost to one bad entry: a kind or
// cell type that is not known, a list that is not a list and an item that is not an
// equipment item of its kind with a level of 0 or more are left out (an item leaves its
// cell empty, so lists keep their length), each with a logged warning, and the record
// remembers what it left out. Only a record whose root or "data" has the wrong form cannot
// be read at all.

#include <optional>
#include <string>
#include <vector>

#include "framework/json/json.h"
#include "game/economy/cells/cells_table.h"

namespace game {

struct CellsSaveData {
  std::optional<CellsTable> data;

  // Filled by reading: what was left out, and the record as read, for a backup copy.
  std::vector<std::string> readProblems;
  std::string readSource;

  // A new table: for each kind from 1 to 11 with cells configured, an EQUIP list and an
  // INVENTORY list of the configured lengths; then each initial "EQUIPMENT" item of the
  // general configuration in EQUIP cell 0 of its kind (a later one replaces an earlier one).
  // Without the configuration root the table is empty.
  static CellsSaveData NewCells();
};

struct CellsSaveDataExtension {
  // A table with a MERGE_OBJECT entry whose EQUIP and INVENTORY lists each have a cell.
  static bool IsValid(const CellsSaveData* a_record);
};

void to_json(Ferrule::Json& o_json, const CellsSaveData& a_record);
void from_json(const Ferrule::Json& a_json, CellsSaveData& o_record);

}  // namespace game
