#pragma once
// The templates of the upgrades and artifacts window (it fills the content area of the
// SKILLS menu panel: two tabs over the list of the chosen tab), of its rows, of the gun-cell
// upgrade row, and of the stat-gain popups with their column. Drawn for the portrait
// reference screen of 1080 x 1920 units; static texts are localized text ids.

#include <string_view>

namespace engine {
class SceneObject;
}

namespace game {

inline constexpr std::string_view kUpgradesAndArtifactsAddress = "Assets/_Orvane/Prefabs/UI/Upgrades/UIUpgradesAndArtifacts.prefab";
inline constexpr std::string_view kUpgradeEntryAddress = "Assets/_Orvane/Prefabs/UI/Upgrades/UIUpgradeEntry.prefab";
inline constexpr std::string_view kArtifactEntryAddress = "Assets/_Orvane/Prefabs/UI/Upgrades/UIArtifactEntry.prefab";
inline constexpr std::string_view kSlotUpgradeAddress = "Assets/_Orvane/Prefabs/UI/Upgrades/UISlotUpgrade.prefab";
inline constexpr std::string_view kUpgradePopupsAddress = "Assets/_Orvane/Prefabs/UI/Upgrades/UIUpgradePopups.prefab";
inline constexpr std::string_view kUpgradePopupMessageAddress = "Assets/_Orvane/Prefabs/UI/Upgrades/UIUpgradePopupMessage.prefab";

// The size of one row.
inline constexpr float kUpgradeEntryWidth = 990.0f;
inline constexpr float kUpgradeEntryHeight = 176.0f;

void BuildUpgradesAndArtifacts(engine::SceneObject& a_root);
void BuildUpgradeEntry(engine::SceneObject& a_root);
void BuildArtifactEntry(engine::SceneObject& a_root);
void BuildSlotUpgrade(engine::SceneObject& a_root);
void BuildUpgradePopups(engine::SceneObject& a_root);
void BuildUpgradePopupMessage(engine::SceneObject& a_root);

// Registers every template above; call once the runtime exists.
void RegisterUpgradeScreenTemplates();

}  // namespace game
