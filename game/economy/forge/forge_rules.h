#pragma once
// ForgeRules: the forge's rules that read only the stores and the board, shared by the forge
// controller, the forge screen, the automatic forge, the forge offer and the bubbles. They
// need no forge controller and are safe without a main game mode (nothing worn, nothing
// owned).

#include <cstdint>

#include "framework/items/item.h"
#include "game/core/configs/equipment_data.h"

namespace game {

struct ForgeRules {
  // The piece worn in EQUIP cell 0 of the kind, or null (also without a board).
  static const Ferrule::Item* WornPiece(EquipmentData::EType a_type);
  // 1 when a_item's level is above the worn piece of its kind or nothing of its kind is
  // worn, 0 when equal or when its id names no kind, −1 when below. Levels only.
  static std::int32_t Compare(const Ferrule::Item& a_item);
  // The configuration root exists and the big-number store holds one PARTS.
  static bool HasForgeCost();
  // (AUTO_FORGE/FORGE > 0 or INAPP/AUTO_FORGE > 0) and AUTO_FORGE_PAUSE/FORGE <= 0.
  static bool IsAutoForgeEnabled();
  // Automatic discarding has no switch of its own: the same as IsAutoForgeEnabled.
  static bool IsAutoDiscardEnabled() { return IsAutoForgeEnabled(); }
  // Whether the automatic forge sells a_piece as soon as it is forged: automatic forging
  // is on and the piece is not better than the worn one.
  static bool WillAutoDiscard(const Ferrule::Item& a_piece) {
    return IsAutoForgeEnabled() && IsAutoDiscardEnabled() && Compare(a_piece) <= 0;
  }
};

}  // namespace game
