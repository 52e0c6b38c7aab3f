#pragma once
// Config_Partners: the collectable partners. Owning one and raising its level applies the
// modifiers configured for its level item ("PARTNER"/id in the item attribute table), and
// every successful upgrade pays its upgrade reward. Rarities 0 to 4 (COMMON to LEGENDARY).

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/items/item.h"
#include "framework/utils/curves.h"
#include "game/core/configs/config_reader.h"

namespace game {

struct PartnerData {
  std::string id;
  std::int32_t rarity = 0;
  Ferrule::Item cost;         // the price of buying it (rarity 3)
  Ferrule::Item upgradeCost;  // the price of one upgrade
  std::vector<Ferrule::Item> upgradeReward;
  std::vector<Ferrule::Item> starReward;  // at every level that is a multiple of 25
  Ferrule::QuadraticFunction upgradeChance;  // not read: the chance follows fixed rules
  std::string payload;                       // not read
};

class Config_Partners {
 public:
  static constexpr std::int32_t kRarities = 5;

  std::optional<std::vector<PartnerData>> data;

  // Indexes data by id and by rarity, in list order. A repeated id logs an error and stops
  // the build at that entry.
  void Build();
  // The record of an id; null for an empty or unknown id or before the index exists.
  const PartnerData* GetData(std::string_view a_id) const;
  // The records of a rarity in list order (pointing into this table); none when the
  // rarity has no partner.
  std::optional<std::vector<const PartnerData*>> GetByRarity(std::int32_t a_rarity) const;
  // The first record of the rarity that a_isOwned says the player lacks; null when all
  // are owned or the rarity has none.
  const PartnerData* GetFirstUnowned(std::int32_t a_rarity, const std::function<bool(const PartnerData&)>& a_isOwned) const;

  // Reads {"data":[partner,...]}; refuses repeated ids, rarities outside 0 to 4, negative
  // prices and reward amounts below 1.
  static Config_Partners Read(const ConfigNode& a_root);

 private:
  std::optional<std::unordered_map<std::string, std::size_t>> m_dataTable;
  std::map<std::int32_t, std::vector<std::size_t>> m_byRarity;  // indices into data
};

}  // namespace game
