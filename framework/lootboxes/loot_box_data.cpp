/*
 * Tells supply boxes from others by their id prefix; an empty id never counts.
 */
#include "framework/lootboxes/loot_box_data.h"

#include "framework/lootboxes/loot_box_config.h"

namespace Ferrule {

bool LootBoxData::IsSupply() const { return !id.empty() && id.starts_with(LootBoxConfigSO::SUPPLY_BOX_PREFIX); }

}  // namespace Ferrule
