#include "app/scenes.h"

#include "platform/engine/core/runtime.h"

namespace app {

void RegisterScenes() {
  engine::SceneManager& scenes = engine::Runtime::Current().Scenes();
  scenes.Register(kLoadingScene, "Loading", [](engine::Scene&) {});
  scenes.Register(kMainScene, "Main", [](engine::Scene&) {});
}

}  // namespace app
