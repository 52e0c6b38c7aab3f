#pragma once
// The template of the rate-us prompt: a UIRateUs that fills its parent with a dimming layer
// and centres a dark blue-grey window on it, with a title, a question, a yes and a no
// button, and a close button in the window's corner. The texts are localized text ids.

#include <string_view>

namespace engine {
class SceneObject;
}

namespace Ferrule {

inline constexpr std::string_view kRateUsPromptAddress = "Assets/_Ferrule/Prefabs/UI/UIRateUs.prefab";

// The window's size in canvas units; it fits a portrait screen of 540 units across.
inline constexpr float kRateUsWindowWidth = 440.0f;
inline constexpr float kRateUsWindowHeight = 320.0f;

// Builds the prompt under a_root (the template's builder).
void BuildRateUsPrompt(engine::SceneObject& a_root);
// Registers BuildRateUsPrompt under kRateUsPromptAddress; call once the runtime exists.
void RegisterRateUsPromptTemplate();

}  // namespace Ferrule
