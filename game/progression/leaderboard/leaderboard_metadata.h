#pragma once
// LeaderboardMetadata: the small record uploaded with the player's best stage, so that other
// players' boards can show the player's level, best gun level and equipped forge pieces.
// Its JSON keys, in order: "lvl", "maxMergeObjectLevel", "forgeItems" (six items or nulls,
// one for each forge kind FORGE_1 .. FORGE_6, in the items' stored JSON form).

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "framework/items/item.h"
#include "framework/json/json.h"

namespace game {

struct LeaderboardMetadata {
  static constexpr std::size_t kForgeKinds = 6;

  std::int32_t lvl = 0;
  std::int32_t maxMergeObjectLevel = 0;
  std::array<std::optional<Ferrule::Item>, kForgeKinds> forgeItems;

  // The player's record now: "PLAYER"/"LEVEL", "EQUIPMENT_MAX_LEVEL"/"MERGE_OBJECT" and the
  // item in EQUIP cell 0 of each forge kind (none without the board of cells).
  static LeaderboardMetadata Current();

  Ferrule::Json ToJson() const;
  // The record in a_text; none (with nothing logged: the text comes from other players)
  // when it is not such a record. Missing keys keep their defaults; a list shorter than six
  // leaves the rest empty and elements past the sixth are ignored.
  static std::optional<LeaderboardMetadata> FromJsonText(std::string_view a_text);

  bool operator==(const LeaderboardMetadata&) const = default;
};

}  // namespace game
