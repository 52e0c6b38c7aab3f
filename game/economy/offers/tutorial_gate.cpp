/*
 * Reads the amount anew on each call, so the answer follows the item.
 */
#include "game/economy/offers/tutorial_gate.h"

#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"

namespace game {

bool TutorialGate::FirstTutorialInProgress() { return MainGameMode::GetItemAmount(Constants::Item::Type::HINT, "0") > 0; }

}  // namespace game
