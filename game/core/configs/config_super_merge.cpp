/*
 * Reads the merge chance table and looks up the chance for a level distance. Read lets only rising
 * bounds through, so in a table it returns the lookup finds one band at most.
 */
#include "game/core/configs/config_super_merge.h"

#include <fmt/format.h>

namespace game {

std::int32_t Config_SuperMerge::GetShowProbability(std::int32_t a_distance) const {
  if (!data || data->empty()) return 0;
  // Stopping at 1 keeps i - 1 from wrapping the unsigned index; a single pair skips the loop.
  for (std::size_t i = data->size() - 1; i >= 1; --i) {
    if ((*data)[i - 1].x < a_distance && a_distance <= (*data)[i].x) return (*data)[i].y;
  }
  return data->front().y;
}

Config_SuperMerge Config_SuperMerge::Read(const ConfigNode& a_root) {
  ConfigObject root(a_root);
  Config_SuperMerge table;
  table.data.emplace();
  const ConfigNode list = root.Get("data");
  for (const ConfigNode& element : list.AsArray()) {
    ConfigObject object(element);
    Pair pair;
    const ConfigNode x = object.Get("x");
    pair.x = x.AsInt();
    const ConfigNode y = object.Get("y");
    pair.y = y.AsInt();
    object.Finish();
    // Equal bounds are refused as well: a band above 3 up to 3 would hold no distance.
    if (!table.data->empty() && pair.x <= table.data->back().x) {
      x.Fail(fmt::format("distance bounds must rise ({} after {})", pair.x, table.data->back().x));
    }
    if (pair.y < 0 || pair.y > 100) y.Fail(fmt::format("a chance is 0 to 100 percent, found {}", pair.y));
    table.data->push_back(pair);
  }
  if (table.data->empty()) list.Fail("the chance table needs at least one pair");
  root.Finish();
  return table;
}

}  // namespace game
