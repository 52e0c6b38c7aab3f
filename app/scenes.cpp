/*
 * Registers the builders that fill the loading and main scenes with publisher objects, on the
 * runtime that is current at the call.
 */
#include "app/scenes.h"

#include "platform/engine/core/runtime.h"
#include "publisher/setup/auth_service_object.h"
#include "publisher/setup/publisher_objects.h"

namespace app {

void RegisterScenes(std::shared_ptr<publisher::TermsPanelPresenter> a_termsPanel) {
  engine::SceneManager& scenes = engine::Runtime::Current().Scenes();
  // The lambda holds its own share of the panel, so it outlives this call.
  scenes.Register(kLoadingScene, "Loading", [a_termsPanel](engine::Scene&) { publisher::CreatePublisherObjects(a_termsPanel); });
  scenes.Register(kMainScene, "Main", [](engine::Scene&) { publisher::CreateAuthServiceObject(); });
}

}  // namespace app
