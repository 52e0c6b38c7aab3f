#pragma once
// Config_EquipmentSprites: per equipment kind, the ordered sprite names of its pictures
// (for guns the index is the level, for forged pieces the sprite index), and from their
// number how many levels make one rarity step.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/core/configs/config_reader.h"
#include "game/core/configs/equipment_data.h"

namespace game {

class Config_EquipmentSprites {
 public:
  struct EquipmentLevelEntry {
    EquipmentData::EType type = EquipmentData::EType::NONE;
    std::vector<std::string> levelsSprites;
  };

  std::optional<std::vector<EquipmentLevelEntry>> data;

  // A new index from data, each entry under its kind (a repeated kind keeps the first).
  void Build();
  // L = the number of names of the kind: L − 1 when a_rarityCount ≤ 0, else
  // (L − 1) / a_rarityCount. A kind without names logs
  // "GetRarityLevelsRange -> ERROR! Please fix it... " and gives 10.
  std::int32_t GetRarityLevelsRange(EquipmentData::EType a_type, std::int32_t a_rarityCount) const;
  // Name a_index while it is inside the list; past the end the last ten names repeat;
  // "" for a kind without names and for an index that falls outside the list.
  std::string GetSpriteName(EquipmentData::EType a_type, std::int32_t a_index) const;
  const std::vector<std::string>* Names(EquipmentData::EType a_type) const;

  // Reads {"data":[{"type":"FORGE_1","levelsSprites":[...]}]}; kinds are written by name.
  // Refuses unknown or repeated kinds and empty name lists.
  static Config_EquipmentSprites Read(const ConfigNode& a_root);

 private:
  std::optional<std::unordered_map<std::int32_t, std::size_t>> m_dataTable;
};

}  // namespace game
