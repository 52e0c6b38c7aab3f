/*
 * Answers the forge's questions about worn pieces, cost and automatic forging from the live game
 * mode, keeping no state of its own. Compare builds on WornPiece, so a missing mode or board reads
 * as nothing worn; a missing configuration reads as a cost that cannot be paid.
 */
#include "game/economy/forge/forge_rules.h"

#include <optional>

#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/interfaces/economy_interfaces.h"
#include "game/core/mode/main_game_mode.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

}  // namespace

const Ferrule::Item* ForgeRules::WornPiece(EquipmentData::EType a_type) {
  MainGameMode* mode = MainGameMode::Live();
  ICellsController* cells = mode ? mode->CController() : nullptr;
  return cells ? cells->GetEquippedItem(a_type, 0) : nullptr;
}

std::int32_t ForgeRules::Compare(const Ferrule::Item& a_item) {
  const std::optional<EquipmentData::EType> kind = EquipmentData::Parse(a_item.id);
  if (!kind) return 0;
  const Ferrule::Item* worn = WornPiece(*kind);
  // The null test must come first, because the level comparison reads worn. Level 5 against a worn
  // 3 gives 1.
  if (!worn || a_item.amount > worn->amount) return 1;
  return a_item.amount == worn->amount ? 0 : -1;
}

bool ForgeRules::HasForgeCost() {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  return configs && MainGameMode::Has(configs->forge.GetForgeCost());
}

bool ForgeRules::IsAutoForgeEnabled() {
  const bool owned = MainGameMode::GetItemAmount(Type::AUTO_FORGE, Id::FORGE) > 0 ||
                     MainGameMode::GetItemAmount(Type::INAPP, Type::AUTO_FORGE) > 0;
  // A positive pause amount wins over both ways of owning it.
  return owned && MainGameMode::GetItemAmount(Type::AUTO_FORGE_PAUSE, Id::FORGE) <= 0;
}

}  // namespace game
