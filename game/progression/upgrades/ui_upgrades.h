#pragma once
// UIUpgrades: the upgrades tab: one row per "UPGRADE" row of the upgrade table, bought with
// upgrade points (the big number "UPGRADE"). While enabled it redraws every row when the
// points change and a row when its upgrade's level changes.

#include <cstdint>

#include "framework/bignum/big_num.h"
#include "framework/items/item.h"
#include "game/progression/upgrades/ui_upgrade_entries_tab.h"

namespace game {

class UIUpgrades : public UIUpgradeEntriesTab {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ToggleSubsToEvents(bool a_on);
  void OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t a_delta, bool a_newItem);
  void OnBigNumChangeEvent(Ferrule::BigNum& a_current, const Ferrule::BigNum& a_delta);
};

}  // namespace game
