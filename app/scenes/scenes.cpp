#include "app/scenes/scenes.h"

#include "app/scenes/loading_scene.h"
#include "app/scenes/main_scene.h"
#include "platform/engine/core/runtime.h"

namespace app {

void RegisterScenes(std::shared_ptr<publisher::TermsPanelPresenter> a_termsPanel) {
  engine::SceneManager& scenes = engine::Runtime::Current().Scenes();
  scenes.Register(kLoadingScene, "Loading", [a_termsPanel](engine::Scene&) { BuildLoadingScene(a_termsPanel); });
  scenes.Register(kMainScene, "Main", [](engine::Scene&) { BuildMainScene(); });
}

}  // namespace app
