#pragma once
// The templates of the forge screen's popups, drawn for the portrait reference screen of
// 1080 x 1920 units: the forge level popup and its rarity row, and the compare popup. Popups
// are built inactive (they open with Toggle). The compare popup's tiles are the board's cell
// item template, which must be registered too.

#include <string_view>

namespace game {

inline constexpr std::string_view kForgeLevelsAddress = "Assets/_Orvane/Prefabs/UI/Forge/UIForgeLevels.prefab";
inline constexpr std::string_view kForgeRarityInfoAddress = "Assets/_Orvane/Prefabs/UI/Forge/UIForgeRarityInfo.prefab";
inline constexpr std::string_view kForgeCompareAddress = "Assets/_Orvane/Prefabs/UI/Forge/UIForgeEquipmentItemInfo.prefab";

// Registers every template above; call once the runtime exists.
void RegisterForgeScreenTemplates();

}  // namespace game
