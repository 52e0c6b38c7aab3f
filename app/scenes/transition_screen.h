#pragma once
// The transition screen of a scene: a full-screen cover on its own canvas above everything,
// faded by the framework's UILoaderBetween. The loading scene starts with it hidden and
// fades it in before the main scene loads; the main scene starts with it shown and the main
// game mode fades it out once play has begun.

namespace Ferrule {
class UILoaderBetween;
}

namespace app {

Ferrule::UILoaderBetween* MakeTransitionScreen(bool a_shown);

}  // namespace app
