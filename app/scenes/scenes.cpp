#include "app/scenes/scenes.h"

#include "app/scenes/loading_scene.h"
#include "app/scenes/main_scene.h"
#include "platform/engine/core/runtime.h"

namespace app {

void RegisterScenes() {
  engine::SceneManager& scenes = engine::Runtime::Current().Scenes();
  scenes.Register(kLoadingScene, "Loading", [](engine::Scene&) { BuildLoadingScene(); });
  scenes.Register(kMainScene, "Main", [](engine::Scene&) { BuildMainScene(); });
}

}  // namespace app
