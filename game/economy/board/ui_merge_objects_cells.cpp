/*
 * Ties the cells, the buy button and the two automatic switches to the span between BeginPlay and
 * EndPlay. The price comes from OrvaneStatics and goes to the button together with a callback, so
 * a click travels back here and on to CellsController. A successful purchase redraws the price,
 * and so does a counter item changed elsewhere through the hub event.
 */
#include "game/economy/board/ui_merge_objects_cells.h"

#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/statics/orvane_statics.h"
#include "game/economy/auto/ui/ui_auto_item_buy_button.h"
#include "game/economy/board/ui_cells.h"
#include "game/economy/cells/cells_controller.h"
#include "game/economy/cost/ui_add_cell_item_button.h"

namespace game {

void UIMergeObjectsCells::BeginPlay() {
  // The flag makes a repeated begin harmless: a second pass would subscribe the item handler
  // twice.
  if (m_playing) return;
  m_playing = true;
  if (UICells* cells = m_cells.Get()) cells->BeginPlay();
  RefreshAddCellButton();
  for (const engine::Ref<UIAutoItemBuyButton>& button : {m_autoBuyButton, m_autoMergeButton}) {
    if (UIAutoItemBuyButton* live = button.Get()) live->Refresh();
  }
  GameWideEvents::e_onItemChange.Add(this, &UIMergeObjectsCells::OnItemChangeEvent);
}

void UIMergeObjectsCells::EndPlay() {
  // An end without a begin does nothing, so Remove is paired with an earlier Add.
  if (!m_playing) return;
  m_playing = false;
  GameWideEvents::e_onItemChange.Remove(this, &UIMergeObjectsCells::OnItemChangeEvent);
  if (UICells* cells = m_cells.Get()) cells->EndPlay();
}

InterfaceRef<IBoardScreen> UIMergeObjectsCells::Cells() const { return InterfaceRef<IBoardScreen>(m_cells.Get()); }

const std::vector<engine::Ref<UICellItem>>* UIMergeObjectsCells::CellItems() const {
  const UICells* cells = m_cells.Get();
  // Null means there is no cells component, which callers must tell apart from an empty list.
  return cells ? &cells->GetSlotItems() : nullptr;
}

void UIMergeObjectsCells::RefreshAddCellButton() {
  UIAddCellItemButton* button = m_addCellItem.Get();
  if (!button) return;
  const Ferrule::BigNum price = OrvaneStatics::GetEquipmentCost(EquipmentData::EType::MERGE_OBJECT);
  // The item carries the currency id with amount 0, as the price is a BigNum passed separately.
  // The callback looks the screen up through its Ref, so it does nothing once the screen is gone.
  button->Refresh(Ferrule::Item(Constants::Item::Type::BIGNUM, price.id, 0, 0), price.amount,
                  EquipmentData::EType::MERGE_OBJECT, [self = engine::Ref<UIMergeObjectsCells>(this)] {
                    if (UIMergeObjectsCells* screen = self.Get()) screen->OnAddCellItemClick();
                  });
}

void UIMergeObjectsCells::OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t /*a_delta*/, bool /*a_newFlag*/) {
  if (a_current.type == Constants::Item::Type::EQUIPMENT_COUNTER) RefreshAddCellButton();
}

void UIMergeObjectsCells::OnAddCellItemClick() {
  if (!MainGameMode::Initialized()) return;
  CellsController* cells = CellsController::Live();
  // A refused purchase leaves here, before the haptic and the redraw.
  if (!cells || !cells->AddEquipmentCounterItem(EquipmentData::EType::MERGE_OBJECT)) return;
  OrvaneStatics::DefaultHapticPlay();
  RefreshAddCellButton();
}

}  // namespace game
