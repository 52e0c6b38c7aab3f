/*
 * Keeps the upgrade rows current while the tab is enabled. A changed upgrade item redraws its own
 * row, while a change in upgrade points redraws all rows, since it can alter which prices are
 * affordable.
 */
#include "game/progression/upgrades/ui_upgrades.h"

#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/progression/upgrades/ui_upgrade_entry.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

}  // namespace

void UIUpgrades::OnEnable() {
  // Changes made while the tab was disabled were not heard, so the rows are redrawn on every
  // enable.
  RefreshConfiguredRows(Type::UPGRADE);
  ToggleSubsToEvents(true);
}

void UIUpgrades::OnDisable() { ToggleSubsToEvents(false); }

void UIUpgrades::ToggleSubsToEvents(bool a_on) {
  GameWideEvents::e_onItemChange.Remove(this, &UIUpgrades::OnItemChangeEvent);
  GameWideEvents::e_onBigNumChange.Remove(this, &UIUpgrades::OnBigNumChangeEvent);
  if (!a_on) return;
  GameWideEvents::e_onItemChange.Add(this, &UIUpgrades::OnItemChangeEvent);
  GameWideEvents::e_onBigNumChange.Add(this, &UIUpgrades::OnBigNumChangeEvent);
}

void UIUpgrades::OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t /*a_delta*/, bool /*a_newItem*/) {
  if (a_current.type != Type::UPGRADE) return;
  // An upgrade without a row here is skipped.
  if (UIUpgradeEntry* entry = GetEntry(a_current, false)) entry->Refresh();
}

void UIUpgrades::OnBigNumChangeEvent(Ferrule::BigNum& a_current, const Ferrule::BigNum& /*a_delta*/) {
  if (a_current.id == Id::UPGRADE) RefreshAllRows();
}

}  // namespace game
