#pragma once
// Config_Forge: the forge's rarities (the forge level from which each can be forged; their
// number is the number of rarities everywhere in the game), the scripted first pieces and
// the HARD price curve of forge levels.

#include <cstdint>
#include <vector>

#include "framework/bignum/big_num.h"
#include "framework/items/item.h"
#include "framework/utils/curves.h"
#include "game/core/configs/config_reader.h"

namespace game {

class Config_Forge {
 public:
  std::vector<std::int32_t> rarityUnlockStages;
  std::vector<Ferrule::Item> itemsQueue;
  Ferrule::QuadraticFunction upgradeFunction;

  // Always PARTS 1.
  Ferrule::BigNum GetForgeCost() const;
  // A quarter of the price of the next gun (integer division), in its currency; the
  // caller passes that price (the shared helpers read the purchase counter).
  Ferrule::BigNum GetSellProfit(const Ferrule::BigNum& a_nextGunPrice) const;
  // HARD, the curve at a_level rounded half to even.
  Ferrule::BigNum GetUpgradeCost(std::int32_t a_level) const;
  std::int32_t RarityCount() const { return static_cast<std::int32_t>(rarityUnlockStages.size()); }

  // Reads the three fields; refuses an empty or falling unlock list, one that does not
  // start at 0, a queue item that is not a forged piece of level 1 or more, and a price
  // curve with a negative coefficient.
  static Config_Forge Read(const ConfigNode& a_root);
};

}  // namespace game
