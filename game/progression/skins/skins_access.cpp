/*
 * Looks up the squad and the skin table anew on each call, through the live game mode and the
 * configuration root, and hands on null as soon as one link is missing.
 */
#include "game/progression/skins/skins_access.h"

#include "game/core/configs/orvane_configs.h"
#include "game/core/interfaces/battle_interfaces.h"
#include "game/core/interfaces/progression_interfaces.h"
#include "game/core/mode/main_game_mode.h"

namespace game {

IPlayerSquad* LiveSquad() {
  MainGameMode* mode = MainGameMode::Live();
  IPlayerController* player = mode ? mode->PController() : nullptr;
  return player ? player->Squad() : nullptr;
}

const Config_Units* SkinTable() {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  return configs ? &configs->units : nullptr;
}

const SkinData* FindSkin(const std::string& a_id) {
  const Config_Units* table = SkinTable();
  // The raw pointer owns nothing, so it must not outlive the table's row.
  return table ? table->Get(a_id, false).get() : nullptr;
}

}  // namespace game
