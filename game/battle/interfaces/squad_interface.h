#pragma once
// What the stage sequence needs of the player's squad: its units by slot, and the time
// factor of stage slides that follows from the first unit's speed.

#include <cstdint>

namespace game {

class Unit_Player;

// Implemented by the squad next to IPlayerSquad.
class ISquadUnits {
 public:
  virtual ~ISquadUnits() = default;
  // The unit of a slot as the battle holds it, or null (IPlayerSquad::GetUnit gives the same
  // unit as the core reads it).
  virtual Unit_Player* GetSquadUnit(std::int32_t a_index) const = 0;
};

// 1.5 divided by the SPEED of the squad's slot-0 unit; 1 before play has begun, without a
// squad or unit, or for a speed that is not positive.
float SquadMoveCoefficient();

}  // namespace game
