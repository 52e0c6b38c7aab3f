/*
 * Counts play time down by the tick length and, at zero, replaces the offer with one a rarity
 * above the best piece worn among the forged kinds. A failed build keeps the old offer and leaves
 * the count at zero, so the next tick tries again.
 */
#include "game/economy/forge/forge_offer_generator.h"

#include <algorithm>

#include "game/core/configs/config_math.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/statics/orvane_statics.h"
#include "game/economy/forge/forge_controller.h"
#include "game/economy/forge/forge_rules.h"

namespace game {

bool ForgeOfferGenerator::GenerateNewOffer() {
  MainGameMode* mode = MainGameMode::Live();
  if (!MainGameMode::Initialized() || !mode || !mode->CController()) return false;
  std::int32_t best = 0;
  for (const EquipmentData::EType kind : EquipmentData::kForgedKinds) {
    best = std::max(best, OrvaneStatics::Rarity(ForgeRules::WornPiece(kind)));
  }
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  const std::int32_t highest = configs ? std::max(configs->forge.RarityCount() - 1, 0) : 0;
  // With five rarities, nothing worn gives 0 + 1 = 1, while a worn rarity 4 asks for 5 and is held
  // at 4.
  const std::int32_t rarity = std::min(AddSaturated(best, 1), highest);
  m_currentOffer = ForgeController::GenerateOffer(kOfferItems, rarity, m_random ? *m_random : Ferrule::RandomSource::Default());
  return true;
}

void ForgeOfferGenerator::TickRoutine() {
  if (!MainGameMode::Initialized()) return;
  // Never below 0, so a board that stays missing cannot run the count out of range.
  m_remainedSeconds = std::max(AddSaturated(m_remainedSeconds, -RoundToInt32(TickDeltaTimeInSec)), 0);
  // The period restarts only after a successful build made here; a direct call to GenerateNewOffer
  // leaves the count alone.
  if (m_remainedSeconds <= 0 && GenerateNewOffer()) m_remainedSeconds = m_newOfferEverySeconds;
}

}  // namespace game
