#pragma once
// Config_Units: the unit skins, in the order of the skins screen. A skin is also an item:
// type "UNIT", id the skin id, amount 1 or more when owned.

#include <cstdint>
#include <string>

#include "framework/core/config_simple.h"
#include "framework/items/item.h"
#include "game/core/configs/config_reader.h"

namespace game {

struct SkinData : Ferrule::IConfigSimpleEntry {
  std::string id;
  std::int32_t rarity = 0;  // index into the rarity colours
  Ferrule::Item cost;       // an id of "AD_WATCH" means one rewarded ad
  std::string payload;      // not read by the game

  std::string GetId() const override { return id; }
};

class Config_Units : public Ferrule::AConfigSimple<SkinData> {
 public:
  // Reads {"data":[{"id","rarity","cost","payload"}]} and builds the index; refuses
  // repeated ids and rarities below 0 (the root checks them against the rarity colours).
  static Config_Units Read(const ConfigNode& a_root);
};

}  // namespace game
