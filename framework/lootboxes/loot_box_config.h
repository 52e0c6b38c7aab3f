#pragma once
// LootBoxConfigSO: the authored loot boxes: the definitions, the slot template of a player's
// row (one entry per slot: an empty id for a free slot, a supply id for a supply slot, any
// other id for a fixed slot) with the opening limit, and the gacha the boxes open into.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/lootboxes/gacha_config.h"
#include "framework/lootboxes/loot_box_data.h"

namespace Ferrule {

class LootBoxConfigSO {
 public:
  static constexpr std::string_view SUPPLY_BOX_PREFIX = "SUPPLY";

  LootBoxStoreData storeDataSettings;
  std::optional<std::vector<std::shared_ptr<LootBoxData>>> lootBoxes;
  GachaConfigSO GACHAData;

  // The first definition whose id equals a_id ignoring case (the definition itself); null
  // for an empty id.
  const LootBoxData* GetBox(std::string_view a_id) const;
};

}  // namespace Ferrule
