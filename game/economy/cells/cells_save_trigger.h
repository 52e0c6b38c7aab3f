#pragma once
// CellsSaveTrigger: saves the game after every placement on the board (a new item, a drop, a
// level change or a forge equip), and loads the stored board record.
//
// Rules: it listens from its creation to its destruction; removals alone do not save.
// Load never loses a stored board: see its comment.

#include "game/economy/cells/cells_save_data.h"
#include "platform/engine/core/component.h"

namespace game {

class CellsSaveTrigger : public engine::Component {
 public:
  bool m_saveFlag = true;  // scene data, not read

  // The stored "CELLS" record (a legacy plain value first), made whole: kinds and lists that
  // the configuration has and the record lacks (or holds empty) are added, stored lists keep
  // their lengths. A record the reading had to leave something out of is first copied aside
  // (see Persistence::KeepUnreadable); one that cannot be read at all is copied aside by the
  // read itself. Without a readable record, or when the record lacked the guns' cells, the
  // initial equipment goes into EQUIP cell 0 of each kind that got new cells; a new game
  // gets a new table (CellsSaveData::NewCells).
  static CellsSaveData Load();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnCellPlacementEvent(const Ferrule::Item& a_item, ECellType a_cellType, std::int32_t a_index);
};

}  // namespace game
