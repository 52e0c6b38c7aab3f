// The forge's pieces: which kinds can be forged, how a piece of a rarity gets its level and
// sprite, and the pieces of a forge offer.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/economy/forge/forge_controller.h"
#include "game/economy/forge/forge_rules.h"
#include "platform/engine/log/log.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

using Kind = EquipmentData::EType;

struct KindUnlock {
  Kind kind;
  std::int64_t stages;  // best stage + 1 from which the kind can be forged
};
constexpr KindUnlock kLaterKinds[] = {{Kind::FORGE_4, 10}, {Kind::FORGE_5, 50}, {Kind::FORGE_6, 100}};

std::int32_t ClampToInt32(std::int64_t a_value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(a_value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// Levels per rarity step of the kind. The configuration is checked to give every forged
// kind at least one; a kind that still has none counts one, so a piece never gets level 0.
std::int64_t RarityStep(Kind a_type) {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  if (!configs) return 1;
  return std::max<std::int64_t>(configs->equipmentSprites.GetRarityLevelsRange(a_type, configs->forge.RarityCount()), 1);
}

}  // namespace

std::vector<Kind> ForgeController::GetAvailableEquipmentTypesForGeneration() {
  std::vector<Kind> kinds = {Kind::FORGE_1, Kind::FORGE_2, Kind::FORGE_3};
  const std::int64_t stages = static_cast<std::int64_t>(MainGameMode::GetItemAmount(Type::STAGE_MAX, Id::COMMON)) + 1;
  for (const KindUnlock& unlock : kLaterKinds) {
    if (stages >= unlock.stages) kinds.push_back(unlock.kind);
  }
  return kinds;
}

Ferrule::Item ForgeController::Generate_Routine(Kind a_type, std::int32_t a_rarity,
                                                std::pair<std::int32_t, std::int32_t> a_minMaxLevelBounds,
                                                Ferrule::RandomSource& a_random) {
  // In 64 bits: the band of a high rarity and bounds near the top of the range must not
  // overflow.
  const std::int64_t step = RarityStep(a_type);
  const std::int64_t low = static_cast<std::int64_t>(a_rarity) * step;
  const std::int64_t high = low + step;
  const std::int64_t bandStart = std::max<std::int64_t>(low, 1);
  const std::int64_t top = std::min<std::int64_t>(high, a_minMaxLevelBounds.second);
  const std::int64_t bottom = std::min(top, std::max<std::int64_t>(bandStart, a_minMaxLevelBounds.first));
  // The random source draws in the 32-bit range; an empty range gives its start.
  const std::int32_t level = a_random.RangeInt(ClampToInt32(bottom), ClampToInt32(top));
  const std::int32_t sprite = a_random.RangeInt(ClampToInt32(bandStart), ClampToInt32(high));
  return Ferrule::Item(Type::EQUIPMENT, EquipmentData::NameOf(a_type), level, sprite);
}

std::vector<Ferrule::Item> ForgeController::GenerateOffer(std::int32_t a_amount, std::int32_t a_rarity,
                                                          Ferrule::RandomSource& a_random) {
  std::vector<Ferrule::Item> offer;
  if (a_amount <= 0) return offer;
  std::vector<Kind> choices = GetAvailableEquipmentTypesForGeneration();
  while (static_cast<std::int32_t>(offer.size()) < a_amount) {
    if (choices.empty()) {
      engine::Log::Error("Something went wrong here! Please fix it!");
      break;
    }
    const auto index = static_cast<std::size_t>(a_random.RangeInt(0, static_cast<int>(choices.size())));
    const Kind kind = choices[index];
    choices.erase(choices.begin() + static_cast<std::ptrdiff_t>(index));
    std::int64_t base = std::max<std::int64_t>(static_cast<std::int64_t>(a_rarity) * RarityStep(kind), 1);
    if (const Ferrule::Item* worn = ForgeRules::WornPiece(kind)) base = std::max<std::int64_t>(base, worn->amount);
    offer.push_back(Generate_Routine(kind, a_rarity, {ClampToInt32(base + 1), ClampToInt32(base + 2)}, a_random));
  }
  return offer;
}

}  // namespace game
