#include "app/scenes.h"

#include "platform/engine/core/runtime.h"
#include "publisher/setup/publisher_objects.h"

namespace app {

void RegisterScenes() {
  engine::SceneManager& scenes = engine::Runtime::Current().Scenes();
  scenes.Register(kLoadingScene, "Loading", [](engine::Scene&) { publisher::CreatePublisherObjects(); });
  scenes.Register(kMainScene, "Main", [](engine::Scene&) {});
}

}  // namespace app
