#pragma once
// Config_StageVisuals: the visual sets of the environments that stages are drawn in, each
// with the templates of its enemies and bosses.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/core/configs/config_reader.h"

namespace game {

struct StageVisualData {
  std::string id;                        // the environment name
  std::vector<std::string> bossIds;      // template addresses of boss visuals
  std::vector<std::string> unitsVisuals; // template addresses of enemy visuals
};

class Config_StageVisuals {
 public:
  std::optional<std::vector<StageVisualData>> data;

  // A new index in list order; a repeated id logs "Duplicated entry: <id>! Skipping..."
  // and the first stays. Without data nothing is built.
  void Build();
  // The set of an environment name; null when there is none or no index was built.
  const StageVisualData* Get(std::string_view a_id) const;
  // The entry at a_index, entry 0 when the index is out of range; with no entries it logs
  // "Something went wrong! Stage Visuals! Please fix it!" and gives null.
  const StageVisualData* Get(std::int32_t a_index) const;

  // Reads {"data":[{"id","bossIds","unitsVisuals"}]}; refuses environment names the game
  // does not know, repeated names and sets without enemy or boss visuals.
  static Config_StageVisuals Read(const ConfigNode& a_root);

 private:
  std::optional<std::unordered_map<std::string, std::size_t>> m_dataTable;
};

}  // namespace game
