/*
 * Builds the configuration root and works out equipment rarities and their colours from its
 * tables. The registered builder loads the tables into a temporary object and, only when that
 * succeeds, adds the root component and moves them in; otherwise it destroys the scene object. The
 * reason for a failure is kept in one shared string outside the root, so it can be read when there
 * is none.
 */
#include "game/core/configs/orvane_configs.h"

#include <algorithm>
#include <memory>

#include "game/core/constants/constants.h"
#include "platform/engine/assets/asset_paths.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/log/log.h"

namespace game {
namespace {

std::string& LastLoadError() {
  static std::string error;
  return error;
}

engine::Color SafeColor(const std::vector<engine::Color>& a_colors, std::int32_t a_index) {
  if (a_index < 0 || static_cast<std::size_t>(a_index) >= a_colors.size()) return engine::Color::Clear();
  return a_colors[static_cast<std::size_t>(a_index)];
}

}  // namespace

std::pair<engine::Color, engine::Color> OrvaneConfigTables::GetRarityColors(std::int32_t a_rarityIndex) const {
  // Signed, so an empty list gives -1 instead of wrapping round to a huge unsigned value.
  const auto last = static_cast<std::int64_t>(rarityPrimaryColors.size()) - 1;
  // Clamped as (index below 0 → 0, else above the last → the last), so with no colours
  // the index is −1 and both reads give the empty colour.
  std::int64_t index = a_rarityIndex;
  if (index < 0) {
    index = 0;
  } else if (index > last) {
    index = last;
  }
  const auto at = static_cast<std::int32_t>(index);
  // The index was clamped to the primary list alone, so a shorter secondary list can still miss
  // and give the clear colour.
  return {SafeColor(rarityPrimaryColors, at), SafeColor(raritySecondaryColors, at)};
}

std::pair<engine::Color, engine::Color> OrvaneConfigTables::GetRarityColors(const Ferrule::Item& a_item) const {
  return GetRarityColors(EquipmentRarity(a_item));
}

std::int32_t OrvaneConfigTables::EquipmentRarity(const Ferrule::Item& a_item) const {
  EquipmentData::EType kind = EquipmentData::EType::NONE;
  if (const std::optional<EquipmentData::EType> parsed = EquipmentData::Parse(a_item.id)) {
    kind = *parsed;
  } else {
    engine::Log::Error(EquipmentData::NameOf(kind) + " is not a valid equipment type");
  }
  const std::int32_t range = equipmentSprites.GetRarityLevelsRange(kind, forge.RarityCount());
  // Also keeps the division below from dividing by zero.
  if (range <= 0) return 0;
  const std::int32_t level = a_item.amount;
  // With a range of 5, level 5 gives 1 - 1 = 0 and level 6 gives 1 - 0 = 1. Level 0 gives -1,
  // which the next line raises to 0.
  const std::int32_t rarity = level / range - (level % range == 0 ? 1 : 0);
  return std::max(rarity, 0);
}

std::filesystem::path ConfigTablesFolder() { return engine::AssetPaths::Root() / "configs"; }

OrvaneConfigs* OrvaneConfigs::I() {
  if (!Ferrule::Configs::Exist()) return nullptr;
  // The cast gives null when the live root is of another class.
  return dynamic_cast<OrvaneConfigs*>(Ferrule::Configs::I());
}

const std::string& OrvaneConfigs::LoadError() { return LastLoadError(); }

void OrvaneConfigs::SetLoadError(std::string a_error) { LastLoadError() = std::move(a_error); }

void RegisterConfigTemplates() {
  engine::Templates::Register(Constants::Path::CONFIGS_PREFAB, [](engine::SceneObject& a_root) {
    auto tables = std::make_unique<OrvaneConfigTables>();
    std::string error;
    if (!LoadConfigTables(ConfigTablesFolder(), *tables, error)) {
      engine::Log::Error(error);
      OrvaneConfigs::SetLoadError(std::move(error));
      // No root: the load reports the missing root and the launch stops on LoadError.
      engine::Destroy(&a_root);
      return;
    }
    // Clears the message of an earlier refused load.
    OrvaneConfigs::SetLoadError({});
    OrvaneConfigs* root = a_root.AddComponent<OrvaneConfigs>();
    // The cast selects the tables base, so the assignment leaves the framework part of the
    // component alone.
    static_cast<OrvaneConfigTables&>(*root) = std::move(*tables);
  });
}

}  // namespace game
