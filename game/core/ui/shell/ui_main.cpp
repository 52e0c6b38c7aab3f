/*
 * Passes requests from the rest of the game on to the screens and popups of the live main UI. The
 * static calls look up that instance and forward their arguments; when it or the target is
 * missing, the request is dropped, or null is returned where a result is expected. BeginPlay and
 * EndPlay work on their own instance instead, starting the parts that are set and stopping them in
 * reverse order.
 */
#include "game/core/ui/shell/ui_main.h"

#include "framework/ui/ui_popups.h"
#include "game/core/interfaces/economy_interfaces.h"
#include "game/core/ui/menu/ui_menu.h"
#include "game/core/ui/settings/ui_settings.h"
#include "game/core/ui/shell/ui_main_upper_panel.h"

namespace game {

void UIMain::ToggleUnitCellInfo(bool a_on, const Ferrule::Item* a_itemToUpgrade) {
  if (UIMain* ui = Live(); ui && ui->m_unitCellInfo) ui->m_unitCellInfo->Toggle(a_on, a_itemToUpgrade);
}

void UIMain::ToggleForgeLevels(bool a_on) {
  if (UIMain* ui = Live(); ui && ui->m_forgeLevels) ui->m_forgeLevels->Toggle(a_on);
}

void UIMain::ToggleIdleDrop(bool a_on) {
  if (UIMain* ui = Live(); ui && ui->m_idleDrop) ui->m_idleDrop->Toggle(a_on);
}

void UIMain::ToggleLeaderboard(bool a_on) {
  if (UIMain* ui = Live(); ui && ui->m_leaderboard) ui->m_leaderboard->Toggle(a_on);
}

void UIMain::TogglePetSkillsInfo(bool a_on) {
  if (UIMain* ui = Live(); ui && ui->m_petSkillsInfo) ui->m_petSkillsInfo->Toggle(a_on);
}

void UIMain::ToggleRaid(bool a_on) {
  if (UIMain* ui = Live(); ui && ui->m_raid) ui->m_raid->Toggle(a_on);
}

// The callback is taken by value and moved on to the screen. Without a screen it is discarded and
// never called.
void UIMain::ToggleUnitSkins(bool a_on, IUnitsScreen::EntryClickCallback a_entryClickCallback) {
  if (UIMain* ui = Live(); ui && ui->mUnits) ui->mUnits->Toggle(a_on, std::move(a_entryClickCallback));
}

void UIMain::TogglePartnerInfoPopup(bool a_on, const PartnerData* a_data) {
  if (UIMain* ui = Live(); ui && ui->m_partnerInfoPopup) ui->m_partnerInfoPopup->Toggle(a_on, a_data);
}

void UIMain::ToggleQTEWaspPopup(bool a_on, const Ferrule::Item* a_reward) {
  if (UIMain* ui = Live(); ui && ui->m_qteWaspPopup) ui->m_qteWaspPopup->Toggle(a_on, a_reward);
}

void UIMain::ToggleAutoItemInfoPopup(bool a_on, const Ferrule::Item* a_item) {
  if (UIMain* ui = Live(); ui && ui->m_autoItemInfoPopup) ui->m_autoItemInfoPopup->Toggle(a_on, a_item);
}

void UIMain::ToggleBoostSpecial(bool a_on, const std::string& a_boostId) {
  if (UIMain* ui = Live(); ui && ui->m_boostSpecial) ui->m_boostSpecial->Toggle(a_on, a_boostId);
}

void UIMain::ToggleSettings(bool a_on) {
  if (UIMain* ui = Live(); ui && ui->m_settings) ui->m_settings->Toggle(a_on);
}

void UIMain::ToggleBoosts(bool a_on) {
  if (UIMain* ui = Live(); ui && ui->m_boosts) ui->m_boosts->Toggle(a_on);
}

void UIMain::ToggleMissions(bool a_on) {
  if (UIMain* ui = Live(); ui && ui->m_missions) ui->m_missions->Toggle(a_on);
}

// Has no on/off flag: it goes through the menu's own click handler with the given panel type.
void UIMain::ToggleMenu(EMenuPanelTypes a_type) {
  if (UIMain* ui = Live(); ui && ui->m_menu) ui->m_menu->OnMenuButtonClick(a_type);
}

void UIMain::ShowMessagePopup(std::string_view a_sid, float a_showTime) {
  if (UIMain* ui = Live(); ui && ui->m_popUps) ui->m_popUps->ShowInfoPanel(a_sid, a_showTime);
}

// Callers must check for null, which means there is no live UI or no merge screen. The list is not
// copied here.
const std::vector<engine::Ref<UICellItem>>* UIMain::GetMergeObjectsCellItems() {
  UIMain* ui = Live();
  if (!ui || !ui->m_mergeObjectsCells) return nullptr;
  return ui->m_mergeObjectsCells->CellItems();
}

// Works on this instance, not the live one. The result holds one entry, or none without a merge
// screen.
std::vector<InterfaceRef<IBoardScreen>> UIMain::GetAllCells() const {
  std::vector<InterfaceRef<IBoardScreen>> cells;
  if (const IMergeObjectsCellsScreen* screen = m_mergeObjectsCells.Get()) cells.push_back(screen->Cells());
  return cells;
}

// The menu is started on MERGE_OBJECTS before the merge screen itself begins. Each part is
// optional and a missing one does not hold up the rest.
void UIMain::BeginPlay() {
  if (UIMainUpperPanel* upper = m_upperPanel.Get()) upper->BeginPlay();
  if (UIMenu* menu = m_menu.Get()) menu->BeginPlay(EMenuPanelTypes::MERGE_OBJECTS);
  if (IMergeObjectsCellsScreen* cells = m_mergeObjectsCells.Get()) cells->BeginPlay();
  if (IBoostSpecialButton* button = m_boostSpecialButton.Get()) button->BeginPlay();
  if (IOfferPopupsController* offers = m_offers.Get()) {
    // Paired with the call in EndPlay that passes false.
    offers->ToggleSubsToEvents(true);
    offers->BeginPlayPopupsRoutine();
  }
}

// The offers are switched off first, while the other parts are still running; the upper panel,
// started first, ends last.
void UIMain::EndPlay() {
  if (IOfferPopupsController* offers = m_offers.Get()) offers->ToggleSubsToEvents(false);
  if (IBoostSpecialButton* button = m_boostSpecialButton.Get()) button->EndPlay();
  if (IMergeObjectsCellsScreen* cells = m_mergeObjectsCells.Get()) cells->EndPlay();
  if (UIMenu* menu = m_menu.Get()) menu->EndPlay();
  if (UIMainUpperPanel* upper = m_upperPanel.Get()) upper->EndPlay();
}

}  // namespace game
