/*
 * Works out prices, the sell profit, rarities, gun kinds, upgrade keys and remaining ad watches by
 * combining configuration tables with the player's item amounts. Purchases and ad watches are
 * themselves counted as items, read through MainGameMode. The sell profit builds on the current
 * MERGE_OBJECT price, so it moves with that purchase counter.
 */
#include <algorithm>

#include <fmt/format.h>

#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/statics/orvane_statics.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

constexpr std::int32_t kPlainGunKinds = 10;
constexpr std::int32_t kHighestGunTier = 6;

Ferrule::BigNum OneSoft() { return Ferrule::BigNum(Id::SOFT, 1); }

}  // namespace

Ferrule::BigNum OrvaneStatics::GetEquipmentCost(EquipmentData::EType a_type) {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  if (!configs) return OneSoft();
  // The counter is an item whose id is the kind's name; the price follows it and not the equipment
  // now on the board.
  const std::int32_t bought = MainGameMode::GetItemAmount(Type::EQUIPMENT_COUNTER, EquipmentData::NameOf(a_type));
  return configs->equipment.GetEquipmentCellItemCost(a_type, bought);
}

Ferrule::BigNum OrvaneStatics::GetEquipmentSellProfit() {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  if (!configs) return OneSoft();
  return configs->forge.GetSellProfit(GetEquipmentCost(EquipmentData::EType::MERGE_OBJECT));
}

std::int32_t OrvaneStatics::Rarity(const Ferrule::Item* a_equipmentItem) {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  if (!a_equipmentItem || !configs) return 0;
  return configs->EquipmentRarity(*a_equipmentItem);
}

void OrvaneStatics::GunTypeAndIndex(std::int32_t a_level, std::int32_t& o_typeId, std::int32_t& o_index) {
  if (a_level <= kPlainGunKinds) {
    o_typeId = a_level;
    o_index = 1;
  } else {
    // Kinds repeat every ten levels. Level 20 leaves remainder 0 and becomes kind 10, tier 2;
    // level 11 becomes kind 1, tier 1 + 1 = 2.
    const std::int32_t kind = a_level % kPlainGunKinds;
    o_typeId = kind == 0 ? kPlainGunKinds : kind;
    // Rounded up without adding first, which would overflow near the top of the range.
    o_index = a_level / kPlainGunKinds + (kind == 0 ? 0 : 1);
  }
  // Past level 60 the kind keeps cycling while the tier stays at the top: 75 gives kind 5 and tier
  // 8, clamped to 6.
  o_index = std::clamp(o_index, 1, kHighestGunTier);
}

EquipmentData::EType OrvaneStatics::EquipmentType(const Ferrule::Item* a_item) {
  return a_item ? EquipmentData::TypeOf(*a_item) : EquipmentData::EType::NONE;
}

std::optional<Ferrule::Item> OrvaneStatics::GetConfigUpgradeItem(const Ferrule::Item* a_itemToUpgrade) {
  if (!a_itemToUpgrade) return std::nullopt;
  if (a_itemToUpgrade->type == Type::CELL_UPGRADE_MERGE_OBJECT) {
    // One row serves all cells of a level, so the cell's own id gives way to ANY: id "2" with
    // amount 4 is looked up as ANY with 4.
    return Ferrule::Item(Type::CELL_UPGRADE_MERGE_OBJECT, Id::ANY, a_itemToUpgrade->amount, 0);
  }
  return *a_itemToUpgrade;
}

bool OrvaneStatics::GetRemainedWatchCount(std::string_view a_rewardId, std::int32_t& o_remained, std::string& o_remainedString) {
  o_remainedString.clear();
  // Both outputs are set before the early returns, so they hold defined values even when the
  // result is false.
  o_remained = 1;
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  if (a_rewardId.empty() || !configs) return false;
  const std::int32_t cap = configs->adCaps.GetCap(a_rewardId);
  if (cap <= 0) return false;
  // Taken in 64 bits and then brought back to the item range. Watches beyond the cap give a
  // negative rest: 3 − 5 = −2, shown as "-2/3".
  const std::int64_t remained = static_cast<std::int64_t>(cap) - MainGameMode::GetItemAmount(Type::AD_WATCH, a_rewardId);
  o_remained = Ferrule::SaturateItemAmount(remained, [&a_rewardId] { return "the ad watches left of " + std::string(a_rewardId); });
  o_remainedString = fmt::format("{}/{}", o_remained, cap);
  return true;
}

}  // namespace game
