/*
 * Draws the ordinary upgrade row first and then overwrites its title, since the base Refresh
 * writes the same label.
 */
#include "game/progression/upgrades/ui_slot_upgrade.h"

#include "game/progression/upgrades/upgrade_texts.h"

namespace game {

void UISlotUpgrade::Refresh(const Ferrule::Item& a_itemToUpgrade) {
  UIUpgradeEntry::Refresh(a_itemToUpgrade);
  if (engine::Label* title = m_title.Get()) title->SetText(UpgradeTexts::SlotTitle(a_itemToUpgrade));
}

}  // namespace game
