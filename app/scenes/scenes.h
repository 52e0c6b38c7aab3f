#pragma once
// The game's two scenes: 0 loading, 1 main.

namespace app {

constexpr int kLoadingScene = 0;
constexpr int kMainScene = 1;

void RegisterScenes();

}  // namespace app
