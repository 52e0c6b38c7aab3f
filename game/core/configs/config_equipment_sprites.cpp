/*
 * Loads the ordered sprite names of each equipment kind and answers lookups on them. Read checks
 * the JSON, fills data and calls Build, which maps each kind to its position in data. Names is the
 * shared lookup through that map, and both the rarity step and the sprite name start from it. Code
 * that fills data by hand must call Build before a lookup can find anything.
 */
#include "game/core/configs/config_equipment_sprites.h"

#include <fmt/format.h>

#include "platform/engine/log/log.h"

namespace game {

void Config_EquipmentSprites::Build() {
  if (!data) return;
  m_dataTable.emplace();
  for (std::size_t index = 0; index < data->size(); ++index) {
    // Positions are stored rather than pointers, so the index still fits after the whole table is
    // copied.
    m_dataTable->emplace(static_cast<std::int32_t>((*data)[index].type), index);
  }
}

const std::vector<std::string>* Config_EquipmentSprites::Names(EquipmentData::EType a_type) const {
  if (!m_dataTable || !data) return nullptr;
  const auto it = m_dataTable->find(static_cast<std::int32_t>(a_type));
  // data is public and can shrink after Build, so the stored position is checked again. The
  // returned pointer is good until data changes.
  if (it == m_dataTable->end() || it->second >= data->size()) return nullptr;
  return &(*data)[it->second].levelsSprites;
}

std::int32_t Config_EquipmentSprites::GetRarityLevelsRange(EquipmentData::EType a_type, std::int32_t a_rarityCount) const {
  const std::vector<std::string>* names = Names(a_type);
  if (!names || names->empty()) {
    engine::Log::Error("GetRarityLevelsRange -> ERROR! Please fix it... ");
    return 10;
  }
  const auto last = static_cast<std::int64_t>(names->size()) - 1;
  // 31 names and 5 rarities give 30 / 5 = 6; 4 names and 5 rarities give 3 / 5 = 0, so callers
  // must expect a step of 0.
  const std::int64_t range = a_rarityCount <= 0 ? last : last / a_rarityCount;
  return static_cast<std::int32_t>(std::min<std::int64_t>(range, INT32_MAX));
}

std::string Config_EquipmentSprites::GetSpriteName(EquipmentData::EType a_type, std::int32_t a_index) const {
  const std::vector<std::string>* names = Names(a_type);
  if (!names || names->empty()) return {};
  const auto count = static_cast<std::int64_t>(names->size());
  std::int64_t index = a_index;
  // With 30 names, index 35 becomes 20 + (15 % 10) = 25. With 5 names, index 7 becomes -5 + (12 %
  // 10) = -3, which the next check turns into an empty name, while index 10 lands on 0.
  if (index >= count) index = (count - 10) + ((index - count + 10) % 10);
  if (index < 0 || index >= count) return {};
  return (*names)[static_cast<std::size_t>(index)];
}

Config_EquipmentSprites Config_EquipmentSprites::Read(const ConfigNode& a_root) {
  ConfigObject root(a_root);
  Config_EquipmentSprites table;
  table.data.emplace();
  for (const ConfigNode& element : root.Get("data").AsArray()) {
    ConfigObject object(element);
    EquipmentLevelEntry entry;
    const ConfigNode type = object.Get("type");
    const std::optional<EquipmentData::EType> kind = EquipmentData::Parse(type.AsString());
    // NONE and COUNT are refused even when Parse knows them. The code below reads *kind, so it
    // relies on Fail not returning.
    if (!kind || *kind == EquipmentData::EType::NONE || *kind == EquipmentData::EType::COUNT) {
      type.Fail(fmt::format("\"{}\" is not an equipment kind", type.AsString()));
    }
    entry.type = *kind;
    for (const EquipmentLevelEntry& earlier : *table.data) {
      if (earlier.type == entry.type) type.Fail(fmt::format("the kind {} is listed twice", EquipmentData::NameOf(entry.type)));
    }
    const ConfigNode names = object.Get("levelsSprites");
    for (const ConfigNode& name : names.AsArray()) entry.levelsSprites.push_back(name.AsId());
    if (entry.levelsSprites.empty()) names.Fail("a kind needs at least one sprite name");
    object.Finish();
    table.data->push_back(std::move(entry));
  }
  root.Finish();
  table.Build();
  return table;
}

}  // namespace game
