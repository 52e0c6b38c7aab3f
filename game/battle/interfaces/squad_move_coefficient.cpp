/*
 * Follows the chain from the running game mode to the attributes of the squad's first unit and
 * turns its speed into a factor, falling back to 1 at the first missing link.
 */
#include "framework/attributes/attribute_set.h"
#include "game/battle/interfaces/squad_interface.h"
#include "game/battle/units/unit_player.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"

namespace game {

float SquadMoveCoefficient() {
  if (!MainGameMode::Initialized()) return 1.0f;
  const MainGameMode* mode = MainGameMode::Live();
  const IPlayerController* player = mode ? mode->PController() : nullptr;
  // A cast of null gives null, so a missing player or squad needs no check of its own.
  const auto* squad = dynamic_cast<const ISquadUnits*>(player ? player->Squad() : nullptr);
  const Unit_Player* first = squad ? squad->GetSquadUnit(0) : nullptr;
  const Ferrule::AttributeSet* set = first ? first->Attributes() : nullptr;
  if (!set) return 1.0f;
  const float speed = set->GetAttributeValue(static_cast<std::int32_t>(Constants::EAttributes::SPEED));
  return speed > 0.0f ? Constants::Unit::DEFAULT_MOVE_SPEED / speed : 1.0f;
}

}  // namespace game
