#include "app/scenes/tutorial_wiring.h"

#include "game/core/tutorial/hints_spawner.h"
#include "game/core/tutorial/hints_templates.h"
#include "platform/engine/core/scene_object.h"

namespace app {

void WireTutorial() {
  game::RegisterHintTemplates();
  engine::SceneObject::Create("HintsSpawner")->AddComponent<game::HintsSpawner>();
}

}  // namespace app
