#pragma once
// The templates of the forge screen, drawn for the portrait reference screen of 1080 x 1920
// units: the forge panel, the forge level popup and its rarity row, and the compare popup. Popups
// are built inactive (they open with Toggle). The compare popup's tiles are the board's cell
// item template, which must be registered too.

#include <string_view>

namespace game {

inline constexpr std::string_view kForgeLevelsAddress = "Assets/_Orvane/Prefabs/UI/Forge/UIForgeLevels.prefab";
inline constexpr std::string_view kForgeRarityInfoAddress = "Assets/_Orvane/Prefabs/UI/Forge/UIForgeRarityInfo.prefab";
inline constexpr std::string_view kForgeCompareAddress = "Assets/_Orvane/Prefabs/UI/Forge/UIForgeEquipmentItemInfo.prefab";
// The forge panel (UIForge), the content of the EQUIPMENT menu panel, 1032 x 780 units. Its
// compare popup (m_itemInfo) is left for the scene to set, before the panel first shows.
inline constexpr std::string_view kForgePanelAddress = "Assets/_Orvane/Prefabs/UI/Forge/UIForge.prefab";

// Registers every template above; call once the runtime exists.
void RegisterForgeScreenTemplates();
// Registers the forge panel alone (RegisterForgeScreenTemplates does too).
void RegisterForgePanelTemplate();

}  // namespace game
