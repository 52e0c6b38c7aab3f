#pragma once
// UIMergeObjectsCells: the root of the guns' board screen: the cells (squad row and board)
// and the buy button of the next gun. The main interface begins and ends it with play.
//
// Rules: the buy button shows the price of the next gun and is redrawn at begin play, after
// each purchase it makes and on every change of an "EQUIPMENT_COUNTER" item; its click buys
// only once play has begun.

#include <vector>

#include "framework/items/item.h"
#include "game/core/interfaces/screen_interfaces.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace game {

class UIAddCellItemButton;
class UIAutoItemBuyButton;
class UICells;
class UICellItem;

class UIMergeObjectsCells : public engine::Component, public IMergeObjectsCellsScreen {
 public:
  // Scene data.
  engine::Ref<UICells> m_cells;
  engine::Ref<UIAddCellItemButton> m_addCellItem;
  // The switches of the automatic buying and merging (optional); redrawn at begin play.
  engine::Ref<UIAutoItemBuyButton> m_autoBuyButton;
  engine::Ref<UIAutoItemBuyButton> m_autoMergeButton;

  void BeginPlay() override;
  void EndPlay() override;
  InterfaceRef<IBoardScreen> Cells() const override;
  const std::vector<engine::Ref<UICellItem>>* CellItems() const override;
  // Redraws the buy button with the price of the next gun.
  void RefreshAddCellButton();

 private:
  void OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t a_delta, bool a_newFlag);
  void OnAddCellItemClick();

  bool m_playing = false;
};

}  // namespace game
