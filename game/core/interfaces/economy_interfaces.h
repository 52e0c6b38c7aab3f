#pragma once
// What the game core uses of the economy: the board of cells with its events, the automatic
// features, boosts, the forge with its offers, and the board screen's events. The economy's
// components implement these interfaces; the core reaches them through the main game mode
// (MainGameMode::CController, AutoController, BController, FController) and the main
// interface (IMainUI::GetAllCells).
//
// Rules implementers keep: each event is raised at the moment its comment names.

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/bignum/big_num.h"
#include "framework/items/item.h"
#include "game/core/configs/equipment_data.h"
#include "platform/engine/events/event.h"

namespace engine {
class Transform;
}

namespace game {

// Carried by events (never null when raised); only the economy reads them.
struct BoostData;
class UIDropTarget;
class UICellItem;

// The board of cells.
class ICellsController {
 public:
  virtual ~ICellsController() = default;

  // (item, cell type, slot index) after a newly bought item was stored in the first free slot.
  engine::Event<const Ferrule::Item&, ECellType, std::int32_t> e_onNewItemInCell;
  // After an item dropped on a slot of the board screen was stored there.
  engine::Event<const Ferrule::Item&, ECellType, std::int32_t> e_onAddItemToCell;
  // After a slot was emptied, with the item that stood there.
  engine::Event<const Ferrule::Item&, ECellType, std::int32_t> e_onRemoveItemFromCell;
  // After the level of a slot's item was raised, or an item was set into a slot directly.
  engine::Event<const Ferrule::Item&, ECellType, std::int32_t> e_onItemUpdate;
  // When buying equipment of a kind finds no free slot.
  engine::Event<EquipmentData::EType> e_onNoFreeSlots;

  // Loads the board (or builds new cells with the initial equipment) and begins the
  // automatic features.
  virtual void BeginPlay() = 0;
  // Ends the automatic features and unsubscribes.
  virtual void EndPlay() = 0;
  // Stores the board under "CELLS" once begin play has loaded it; nothing before.
  virtual void Save() = 0;
  // Puts the item into that cell, replacing what was there, raises e_onItemUpdate and gives
  // true; false when the item's id names no kind or the board has no such cell.
  virtual bool SetItemInSlot(ECellType a_cellType, const Ferrule::Item& a_item, std::int32_t a_index) = 0;
  // The item in that EQUIP cell of the kind, or null.
  virtual const Ferrule::Item* GetEquippedItem(EquipmentData::EType a_type, std::int32_t a_index) const = 0;
};

// The automatic features (begun and ended by the board).
class IAutoController {
 public:
  virtual ~IAutoController() = default;
  // After one automatic merge: the item now in the target slot, and the transform of the
  // board-screen item in that slot or null.
  engine::Event<const Ferrule::Item&, engine::Transform*> e_onAutoMerge;
};

// Boosts.
class IBoostsController {
 public:
  virtual ~IBoostsController() = default;
  // After a boost was activated, and on every tick for each active boost.
  engine::Event<const BoostData*> e_onBoostUpdate;

  virtual void BeginPlay() = 0;
  virtual void EndPlay() = 0;
  // Stores the boost list under "BOOSTS" once begin play has loaded it; nothing before.
  virtual void Save() = 0;
};

// The forge and its offers.
class IForgeController {
 public:
  virtual ~IForgeController() = default;

  // After a forge has made a new item and set it as the item for sale.
  engine::Event<const Ferrule::Item&> e_onForgeItem;
  // After the item for sale was sold, with the reward.
  engine::Event<const Ferrule::BigNum&> e_onForgeSellItem;
  // After the forged item was equipped: (new item, previous item or null), before saving.
  engine::Event<const Ferrule::Item&, const Ferrule::Item*> e_onForgeEquipItem;

  virtual void BeginPlay() = 0;
  virtual void EndPlay() = 0;
  // Stores the item waiting for sale; part of every save of the game once play has begun.
  // Nothing by default, so stand-ins need not store anything.
  virtual void Save() {}

  // Up to a_amount new equipment items of different forge kinds at a_rarity.
  virtual std::vector<Ferrule::Item> GenerateOffer(std::int32_t a_amount, std::int32_t a_rarity) = 0;
  // The items of the current forge offer; none before the first offer.
  virtual std::optional<std::vector<Ferrule::Item>> CurrentOffer() const = 0;
  // Makes the next forge offer; false when it cannot (play has not begun, no board).
  virtual bool GenerateNewOffer() = 0;
};

// One board screen (the view of the cells that the player drags items on).
class IBoardScreen {
 public:
  virtual ~IBoardScreen() = default;
  // After a dragged item was merged into the equal item of the slot.
  engine::Event<UIDropTarget*, UICellItem*> e_onMerge;
  // After an item was placed into an empty slot.
  engine::Event<UIDropTarget*, UICellItem*> e_onAddToSlot;
  // After an item left its slot.
  engine::Event<UIDropTarget*, UICellItem*> e_onRemoveFromSlot;
};

}  // namespace game
