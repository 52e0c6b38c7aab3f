/*
 * Prices the forge's actions and loads its settings. The three price methods keep no state:
 * forging has a fixed cost, selling takes a share of a price the caller supplies, and upgrading
 * evaluates the loaded curve. Read checks each value as it arrives, so a table it returns has at
 * least one rarity and a curve that cannot go negative for levels of 0 or more.
 */
#include "game/core/configs/config_forge.h"

#include <fmt/format.h>

#include "game/core/configs/config_math.h"
#include "game/core/configs/equipment_data.h"
#include "game/core/constants/constants.h"

namespace game {

Ferrule::BigNum Config_Forge::GetForgeCost() const { return Ferrule::BigNum(Constants::Item::Id::PARTS, 1); }

Ferrule::BigNum Config_Forge::GetSellProfit(const Ferrule::BigNum& a_nextGunPrice) const {
  Ferrule::BigNum profit(a_nextGunPrice.id, 0);
  // The GMP call divides the big integer in place and cuts toward zero, so 103 gives 25 and prices
  // beyond 64 bits stay exact.
  mpz_tdiv_q_ui(profit.amount.get_mpz_t(), a_nextGunPrice.amount.get_mpz_t(), 4);
  return profit;
}

Ferrule::BigNum Config_Forge::GetUpgradeCost(std::int32_t a_level) const {
  // The curve works in single precision; with b = 1 and c = 0.5, level 2 gives 2.5, which rounds
  // to 2.
  const float value = upgradeFunction.Value(static_cast<float>(a_level));
  return Ferrule::BigNum(Constants::Item::Id::HARD, RoundToInt32(value));
}

Config_Forge Config_Forge::Read(const ConfigNode& a_root) {
  ConfigObject root(a_root);
  Config_Forge table;
  const ConfigNode unlocks = root.Get("rarityUnlockStages");
  for (const ConfigNode& element : unlocks.AsArray()) {
    const std::int32_t stage = element.AsInt();
    // Starting at 0 and never falling also rules out negative stages. Equal neighbours pass, so 0,
    // 0, 5 opens two rarities at once.
    if (table.rarityUnlockStages.empty() && stage != 0) element.Fail("the first rarity must be open from forge level 0");
    if (!table.rarityUnlockStages.empty() && stage < table.rarityUnlockStages.back()) {
      element.Fail(fmt::format("unlock levels must not fall ({} after {})", stage, table.rarityUnlockStages.back()));
    }
    table.rarityUnlockStages.push_back(stage);
  }
  if (table.rarityUnlockStages.empty()) unlocks.Fail("the forge needs at least one rarity");

  for (const ConfigNode& element : root.Get("itemsQueue").AsArray()) {
    const Ferrule::Item item = ReadItem(element);
    // The item type is tested as well as the kind, and IsForged turns away kinds such as
    // MERGE_OBJECT that are equipment but not forged.
    if (item.type != Constants::Item::Type::EQUIPMENT || !EquipmentData::IsForged(EquipmentData::TypeOf(item))) {
      element.Fail(fmt::format("\"{}\" is not a forged piece (EQUIPMENT / FORGE_1 to FORGE_6)", item.TypeIDPair()));
    }
    // For queued pieces, amount carries the level and max the sprite index, hence the different
    // lower limits.
    if (item.amount < 1) element.Fail(fmt::format("a forged piece needs level 1 or more, found {}", item.amount));
    if (item.max < 0) element.Fail(fmt::format("a sprite index must be 0 or more, found {}", item.max));
    table.itemsQueue.push_back(item);
  }

  const ConfigNode price = root.Get("upgradeFunction");
  table.upgradeFunction = ReadQuadratic(price);
  // With no negative coefficient the price also cannot fall as the forge level rises.
  if (table.upgradeFunction.a < 0.0f || table.upgradeFunction.b < 0.0f || table.upgradeFunction.c < 0.0f) {
    price.Fail("a negative cost curve would pay the player");
  }
  root.Finish();
  return table;
}

}  // namespace game
