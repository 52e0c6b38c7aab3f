/*
 * Reads the visual sets of the environments and finds them by name or by position. Read fills the
 * list, then Build maps each name to its position; lookup by name needs that index, while lookup
 * by position uses the list alone. Both lookups return pointers into the list, which are valid
 * only until it changes.
 */
#include "game/core/configs/config_stage_visuals.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/core/constants/constants.h"
#include "platform/engine/log/log.h"

namespace game {

void Config_StageVisuals::Build() {
  if (!data) return;
  m_dataTable.emplace();
  for (std::size_t index = 0; index < data->size(); ++index) {
    const std::string& id = (*data)[index].id;
    // emplace leaves an existing key untouched, which is how the first entry stays.
    if (!m_dataTable->emplace(id, index).second) engine::Log::Error("Duplicated entry: " + id + "! Skipping...");
  }
}

const StageVisualData* Config_StageVisuals::Get(std::string_view a_id) const {
  if (!m_dataTable || !data) return nullptr;
  const auto it = m_dataTable->find(std::string(a_id));
  // The size check covers a list that was shortened after Build.
  if (it == m_dataTable->end() || it->second >= data->size()) return nullptr;
  return &(*data)[it->second];
}

const StageVisualData* Config_StageVisuals::Get(std::int32_t a_index) const {
  if (!data || data->empty()) {
    engine::Log::Error("Something went wrong! Stage Visuals! Please fix it!");
    return nullptr;
  }
  if (a_index < 0 || static_cast<std::size_t>(a_index) >= data->size()) return &data->front();
  return &(*data)[static_cast<std::size_t>(a_index)];
}

Config_StageVisuals Config_StageVisuals::Read(const ConfigNode& a_root) {
  const auto& known = Constants::StageBackgrounds::ALL;
  ConfigObject root(a_root);
  Config_StageVisuals table;
  table.data.emplace();
  for (const ConfigNode& element : root.Get("data").AsArray()) {
    ConfigObject object(element);
    StageVisualData set;
    const ConfigNode id = object.Get("id");
    set.id = id.AsId();
    if (std::find(known.begin(), known.end(), set.id) == known.end()) {
      id.Fail(fmt::format("\"{}\" is not an environment of the game", set.id));
    }
    for (const StageVisualData& earlier : *table.data) {
      if (earlier.id == set.id) id.Fail(fmt::format("the environment \"{}\" is listed twice", set.id));
    }
    // One loop applies the same rule to both lists, writing through pointers into set, so set may
    // be moved away only after it.
    for (const auto& [key, list] : {std::pair{"bossIds", &set.bossIds}, std::pair{"unitsVisuals", &set.unitsVisuals}}) {
      const ConfigNode node = object.Get(key);
      // AsId also refuses an empty address inside a list.
      for (const ConfigNode& address : node.AsArray()) list->push_back(address.AsId());
      if (list->empty()) node.Fail("a stage needs at least one visual here");
    }
    object.Finish();
    table.data->push_back(std::move(set));
  }
  root.Finish();
  table.Build();
  return table;
}

}  // namespace game
