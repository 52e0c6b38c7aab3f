/*
 * Keeps a daily ad cap per reward id. Read checks the items and fills data, Build turns them into
 * an index, and GetCap consults that index alone, so a later change to data shows only after
 * another Build.
 */
#include "game/core/configs/configs_ad_caps.h"

#include <fmt/format.h>

#include "platform/engine/log/log.h"

namespace game {

void Configs_ADCaps::Build() {
  if (!data) return;
  m_dataTable.emplace();
  for (const Ferrule::Item& item : *data) {
    if (item.id.empty()) continue;
    if (!m_dataTable->emplace(item.id, item.max).second) {
      engine::Log::Error(fmt::format("Duplicated cap entry: {} -> skip...", item.ToString()));
    }
  }
}

std::int32_t Configs_ADCaps::GetCap(std::string_view a_rewardId) const {
  if (!m_dataTable) return 0;
  const auto it = m_dataTable->find(std::string(a_rewardId));
  return it == m_dataTable->end() ? 0 : it->second;
}

Configs_ADCaps Configs_ADCaps::Read(const ConfigNode& a_root) {
  ConfigObject root(a_root);
  Configs_ADCaps table;
  table.data.emplace();
  for (const ConfigNode& element : root.Get("data").AsArray()) {
    const Ferrule::Item item = ReadItem(element);
    for (const Ferrule::Item& earlier : *table.data) {
      if (earlier.id == item.id) element.Fail(fmt::format("the cap of \"{}\" is listed twice", item.id));
    }
    // A listed cap of 0 could not be told from a missing entry, since GetCap answers 0, uncapped,
    // for both.
    if (item.max < 1) element.Fail(fmt::format("a cap (max) must be 1 or more, found {}", item.max));
    table.data->push_back(item);
  }
  root.Finish();
  table.Build();
  return table;
}

}  // namespace game
