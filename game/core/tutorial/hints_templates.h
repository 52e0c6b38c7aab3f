#pragma once
// The templates of the first tutorial: the hint "Hints_0" under Constants::Path::HINTS_FOLDER
// with its step list, and its overlay "UIHints_0" under HINTS_UI_FOLDER: a typed message for
// every step, covers that keep the player on the board until the tutorial leads elsewhere,
// and the drag and click pointers.
//
// Rules: register them once the runtime exists, before the main scene is built.

#include <string>
#include <vector>

namespace game {

inline constexpr char kFirstHintAddress[] = "Assets/_Orvane/Prefabs/Hints/Hints_0";
inline constexpr char kFirstHintOverlayAddress[] = "Assets/_Orvane/Prefabs/UI/Hints/UIHints_0";

// The steps of the first tutorial in the order the player meets them.
std::vector<std::string> FirstTutorialSteps();
// The text id of a step's message: "SID_HINT_0_" + step.
std::string FirstTutorialMessageSid(const std::string& a_step);

void RegisterHintTemplates();

}  // namespace game
