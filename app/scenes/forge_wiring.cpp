#include "app/scenes/forge_wiring.h"

#include "game/economy/forge/forge_controller.h"
#include "game/economy/forge/forge_offer_generator.h"
#include "platform/engine/core/scene_object.h"

namespace app {

void BuildForge(engine::SceneObject& a_mainGameMode) {
  engine::SceneObject* forge = engine::SceneObject::Create("Forge", &a_mainGameMode);
  forge->AddComponent<game::ForgeController>();
  forge->AddComponent<game::ForgeOfferGenerator>();
}

}  // namespace app
