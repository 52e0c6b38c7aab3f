/*
 * Answers questions about one partner from its configured record and from the level and failure
 * bonus in the main game mode's stores. Ownership, price and a common partner's chance start from
 * the stored level; nothing here writes to a store.
 */
#include "game/progression/partners/partner_statics.h"

#include <algorithm>
#include <limits>

#include "framework/utils/float_to_int.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;

constexpr std::int32_t kUnpayableAmount = 999;

// The fixed chances of a common partner's upgrade, before the failure bonus.
constexpr std::int32_t kDefaultCommonChance = 10;
constexpr std::int32_t kOtherRaritiesChance = 95;
constexpr std::int32_t kChanceStepPerTenLevels = 5;

std::int32_t ClampToInt32(std::int64_t a_value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(a_value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

bool PartnerStatics::UserHasPartner(const PartnerData* a_data) { return Level(a_data) > 0; }

std::int32_t PartnerStatics::Level(const PartnerData* a_data) {
  return a_data ? MainGameMode::GetItemAmount(Type::PARTNER, a_data->id) : 0;
}

Ferrule::Item PartnerStatics::GetCost(const PartnerData* a_data) {
  if (!a_data) return Ferrule::Item(Type::BIGNUM, Constants::Item::Id::PARTNER_3, kUnpayableAmount);
  const std::int32_t level = Level(a_data);
  if (level < 1) return a_data->cost;
  Ferrule::Item cost = a_data->upgradeCost;
  // The price is for the level about to be reached: at 24, (24 + 1) % 25 is 0, so an upgrade cost
  // of 5 becomes 20. Adding in 64 bits keeps the largest level from overflowing.
  if ((static_cast<std::int64_t>(level) + 1) % kStarLevels == 0) {
    // A large configured price would leave the 32-bit range here: it saturates instead.
    cost.amount = Ferrule::RoundToInt32(static_cast<float>(cost.amount) * Constants::Coefficients::PARTNER_UPGRADE_STAR_COST);
  }
  return cost;
}

std::int32_t PartnerStatics::GetUpgradeChance(const PartnerData* a_data) {
  if (!a_data) return 0;
  // Other rarities return here, so neither level nor failure bonus changes their chance.
  if (a_data->rarity != 0) return kOtherRaritiesChance;
  const std::int32_t level = Level(a_data);
  const std::int64_t bonus = MainGameMode::GetItemAmount(Type::PARTNER_UP_MF, a_data->id);
  // An unowned common partner has only its failure bonus, with no base chance.
  if (level <= 0) return ClampToInt32(bonus);
  const std::int64_t tens = level / 10;
  std::int64_t chance = kDefaultCommonChance;
  if (a_data->id == "19") {
    // Level 50 gives 100 - 5 * 5 = 75; the last upgrade, from level 99, has 55.
    chance = 100 - kChanceStepPerTenLevels * tens;
  } else if (a_data->id == "15") {
    // The cap of 8 steps stops the fall at 10: level 79 gives 15, levels 80 to 99 give 10.
    chance = 50 - kChanceStepPerTenLevels * std::min<std::int64_t>(tens, 8);
  }
  return ClampToInt32(chance + bonus);
}

const PartnerData* PartnerStatics::GetData(std::string_view a_id) {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  return configs ? configs->partners.GetData(a_id) : nullptr;
}

const PartnerData* PartnerStatics::GetFirstUnowned(std::int32_t a_rarity) {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  if (!configs) return nullptr;
  return configs->partners.GetFirstUnowned(a_rarity, [](const PartnerData& a_partner) { return UserHasPartner(&a_partner); });
}

}  // namespace game
