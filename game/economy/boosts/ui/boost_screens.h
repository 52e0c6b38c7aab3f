#pragma once
// The templates of the boost screens, drawn for the portrait reference screen of 1080 x
// 1920 units: the boosts popup and its row, the special boost popup, the button that opens
// the boosts popup and the button of a special boost. Popups are built inactive (they open
// with Toggle); buttons are built active. Static texts are localized text ids.

#include <string>
#include <string_view>

namespace engine {
class SceneObject;
}

namespace game {

inline constexpr std::string_view kBoostsPopupAddress = "Assets/_Orvane/Prefabs/UI/Boosts/UIBoosts.prefab";
inline constexpr std::string_view kBoostsEntryAddress = "Assets/_Orvane/Prefabs/UI/Boosts/UIBoostsEntry.prefab";
inline constexpr std::string_view kBoostInfoSpecialAddress = "Assets/_Orvane/Prefabs/UI/Boosts/UIBoostInfo_Special.prefab";
inline constexpr std::string_view kBoostsButtonAddress = "Assets/_Orvane/Prefabs/UI/Boosts/UIBoostsButton.prefab";
// One button per special boost: this prefix + the boost id + ".prefab".
inline constexpr std::string_view kBoostButtonSpecialPrefix = "Assets/_Orvane/Prefabs/UI/Boosts/UIBoostButton_";

// The size of a row of the boosts popup.
inline constexpr float kBoostsEntryWidth = 860.0f;
inline constexpr float kBoostsEntryHeight = 300.0f;

void BuildBoostsPopup(engine::SceneObject& a_root);
void BuildBoostsEntry(engine::SceneObject& a_root);
void BuildBoostInfoSpecial(engine::SceneObject& a_root);
void BuildBoostsButton(engine::SceneObject& a_root);
void BuildBoostButtonSpecial(engine::SceneObject& a_root, const std::string& a_boostId);
std::string BoostButtonSpecialAddress(std::string_view a_boostId);

// Registers every template above (a special button for SPECIAL_SPEED and for
// SPECIAL_ATTACK_SPEED); call once the runtime exists.
void RegisterBoostScreenTemplates();

}  // namespace game
