#pragma once
// UIForgeCell: one cell of the forge screen: the tile of the piece worn in one forged kind,
// or of the piece that waits at the forge. It is a stage-locked button: locked below its
// unlock stage, and unlocked a click hands the shown piece to the callback.
//
// Rules: the panel gives the callback (BeginPlay) and the tiles (SetItem, ClearSlot); the
// cell owns its tile and destroys it when it is replaced or cleared. A tile in the cell lets
// the pointer through to the cell, so it is pressed, never dragged.

#include <cstdint>
#include <functional>

#include "framework/items/item.h"
#include "game/core/configs/equipment_data.h"
#include "game/core/ui/widgets/ui_button_locked_by_stage.h"
#include "platform/engine/core/ref.h"

namespace game {

class UICellItem;

class UIForgeCell : public UIButtonLockedByStage {
 public:
  using ClickCallback = std::function<void(const Ferrule::Item&)>;

  // Scene data.
  EquipmentData::EType itemType = EquipmentData::EType::NONE;
  std::int32_t m_unlockAtStage = 0;

  bool IsEmpty() const { return !m_itemInSlot; }
  UICellItem* ItemInSlot() const { return m_itemInSlot.Get(); }

  void BeginPlay(ClickCallback a_clickCallback) { m_clickCallback = std::move(a_clickCallback); }
  // Keeps a_cellItem as the cell's tile, placed on the cell; another tile already there is
  // destroyed (with an error: the panel should have cleared it).
  void SetItem(UICellItem* a_cellItem);
  // Destroys the tile, if any; the cell is empty afterwards.
  void ClearSlot();

 protected:
  std::int32_t GetUnlockStage() override { return m_unlockAtStage; }
  void OnClickRoutine() override;

 private:
  engine::Ref<UICellItem> m_itemInSlot;
  ClickCallback m_clickCallback;
};

}  // namespace game
