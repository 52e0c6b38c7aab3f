/*
 * Hands the price to the child label and writes the level and the icon itself. m_itemCost doubles
 * as the sign that there is something to draw: Redraw dereferences it untested, so it may run only
 * after Refresh has stored a cost.
 */
#include "game/economy/cost/ui_add_cell_item_button.h"

#include <string>

#include "framework/locale/locale.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/economy/cost/ui_check_item_cost.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"

namespace game {

void UIAddCellItemButton::Refresh(const Ferrule::Item& a_itemCost, const mpz_class& a_bigCost, EquipmentData::EType a_type,
                                  std::function<void()> a_clickCallback) {
  m_itemCost = a_itemCost;
  m_bigCost = a_bigCost;
  m_equipmentType = a_type;
  m_clickCallback = std::move(a_clickCallback);
  Redraw();
}

void UIAddCellItemButton::OnEnableRoutine() {
  Ferrule::UIButtonClick::OnEnableRoutine();
  if (m_itemCost) Redraw();
}

void UIAddCellItemButton::OnButtonClick() {
  // The price is not checked here; the callback has to decide whether the purchase goes through.
  if (m_clickCallback) m_clickCallback();
}

void UIAddCellItemButton::Redraw() {
  if (UICheckItemCost* cost = m_checkCost.Get()) cost->Refresh(*m_itemCost, m_bigCost, "");
  if (engine::Label* level = m_addLevel.Get()) {
    // The level is read anew on each redraw rather than kept, so enabling the button picks up
    // upgrades gained while it was off.
    level->SetText(Ferrule::Locale::GetText(Constants::SID::LEVEL) + " " +
                   std::to_string(MainGameMode::GetEquipmentLevel(m_equipmentType)));
  }
  const auto kind = static_cast<std::size_t>(m_equipmentType);
  if (engine::Image* icon = m_icon.Get(); icon && kind < m_equipmentIcons.size()) icon->SetSprite(m_equipmentIcons[kind]);
}

}  // namespace game
