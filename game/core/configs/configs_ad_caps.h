#pragma once
// Configs_ADCaps: how many rewarded ads a day each capped reward allows. An entry's id is
// a shop entry id or another reward id, its max the number of ads a day.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/items/item.h"
#include "game/core/configs/config_reader.h"

namespace game {

class Configs_ADCaps {
 public:
  std::optional<std::vector<Ferrule::Item>> data;

  // A new index in list order, skipping empty ids; a repeated id logs
  // "Duplicated cap entry: <item> -> skip..." and the first stays.
  void Build();
  // The cap of an id; 0 (uncapped) when the id has no entry or no index was built.
  std::int32_t GetCap(std::string_view a_rewardId) const;

  // Reads {"data":[item,...]}; refuses repeated ids and caps below 1.
  static Configs_ADCaps Read(const ConfigNode& a_root);

 private:
  std::optional<std::unordered_map<std::string, std::int32_t>> m_dataTable;
};

}  // namespace game
