#pragma once
// UISlotUpgrade: the upgrade row of one gun cell ("CELL_UPGRADE_MERGE_OBJECT" / "0" .. "5"),
// held by the cell-upgrade popup of the squad cells. It is an upgrade row whose requirements
// come from the shared "ANY" row and whose title names the slot and the level it reaches.

#include "game/progression/upgrades/ui_upgrade_entry.h"

namespace game {

class UISlotUpgrade : public UIUpgradeEntry {
 public:
  using UIUpgradeEntry::Refresh;
  // The row, then the title "Slot 4 (Lv. 3)" for the cell "3" at level 2.
  void Refresh(const Ferrule::Item& a_itemToUpgrade) override;
};

}  // namespace game
