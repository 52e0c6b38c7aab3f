#pragma once
// Config_SuperMerge: the chance (in percent) of offering a free copy after a merge, by how
// far the merged gun lies above the base level of new guns. Pairs (x, y): y applies to the
// distances above the previous pair's x up to x.

#include <cstdint>
#include <optional>
#include <vector>

#include "game/core/configs/config_reader.h"

namespace game {

class Config_SuperMerge {
 public:
  struct Pair {
    std::int32_t x = 0;  // upper bound of the level distance
    std::int32_t y = 0;  // chance in percent
    bool operator==(const Pair&) const = default;
  };

  std::optional<std::vector<Pair>> data;

  // For i from the last pair down to 1, the first with x[i−1] < d ≤ x[i] gives y[i];
  // otherwise y[0] (also for d above the last bound); 0 without pairs.
  std::int32_t GetShowProbability(std::int32_t a_distance) const;

  // Reads {"data":[{"x":..,"y":..}]}; refuses an empty list, bounds that do not rise and
  // chances outside 0 to 100.
  static Config_SuperMerge Read(const ConfigNode& a_root);
};

}  // namespace game
