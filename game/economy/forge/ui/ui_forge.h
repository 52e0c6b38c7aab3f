#pragma once
// UIForge: the forge screen, the EQUIPMENT menu panel: one cell per forged kind with the
// piece worn in it, the forge button, the cell of the piece that waits at the forge, and the
// forge level with its button. It mirrors the forge: with nothing for sale the forge button
// shows; a piece for sale shows in its cell instead, and the compare popup opens for it.
//
// Rules: the scene sets every field before the panel first comes up; the panel draws
// itself from the forge and the board each time it is enabled and listens to the hub only
// while enabled. Tiles are made from m_cellItemPrefab.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/bignum/big_num.h"
#include "framework/items/item.h"
#include "game/core/configs/equipment_data.h"
#include "game/core/interfaces/economy_interfaces.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class UICellItem;
class UIForgeButton;
class UIForgeCell;
class UIForgeEquipmentItemInfo;

class UIForge : public engine::Component {
 public:
  // Scene data.
  std::string m_cellItemPrefab;
  engine::Ref<UIForgeButton> m_forgeButton;
  std::vector<engine::Ref<UIForgeCell>> m_cells;  // one per forged kind
  engine::Ref<UIForgeCell> m_currentForged;       // the piece for sale
  engine::Ref<UIForgeEquipmentItemInfo> m_itemInfo;
  engine::Ref<engine::Button> m_forgeLevelButton;
  engine::Ref<engine::Label> m_forgeLevelText;

  void ToggleSubsToEvents(bool a_on);
  // The forge button shows exactly while no piece for sale is shown.
  void Refresh();
  // Shows a piece in the cell of its kind (a new tile, or the tile redrawn).
  void RefreshUIItemInCell(const Ferrule::Item& a_item);
  // The first cell of the kind, or null.
  UIForgeCell* GetCellByType(EquipmentData::EType a_type) const;
  void RefreshLevelText();

  void OnForgeItemEvent(const Ferrule::Item& a_item);
  void OnSellForgeItemEvent(const Ferrule::BigNum& a_reward);
  void OnForgeEquipItemEvent(const Ferrule::Item& a_current, const Ferrule::Item* a_prev);
  void OnCellItemUpdateEvent(const Ferrule::Item& a_item, ECellType a_cellType, std::int32_t a_index);
  void OnCellEquipItemEvent(const Ferrule::Item& a_item, ECellType a_cellType, std::int32_t a_slotIndex);
  void OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t a_delta, bool a_newItem);
  void OnEquippedCellClick(const Ferrule::Item& a_item);
  void OnForgedItemClick(const Ferrule::Item& a_item);
  void OnForgeLevelClick();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Shows a piece in the forged cell and opens the compare popup for it.
  void ShowForSale(const Ferrule::Item& a_piece);
  // A new tile of the piece put into the cell; null when the template cannot be made.
  UICellItem* MakeTile(const Ferrule::Item& a_item, UIForgeCell& a_cell) const;
};

}  // namespace game
