/*
 * Adds the projectile pools, then hangs a squad under the player controller found in the mode's
 * tree and links the two. With no controller the pools remain and no squad is made.
 */
#include "app/scenes/squad_wiring.h"

#include "game/battle/squad/player_squad.h"
#include "game/battle/templates/gun_templates.h"
#include "game/core/interfaces/interface_ref.h"
#include "game/progression/player/player_controller.h"
#include "platform/engine/core/scene_object.h"

namespace app {

void WireSquad(engine::SceneObject& a_mode) {
  game::AddProjectilePools();
  auto* player = a_mode.GetComponentInChildren<game::PlayerController>(true);
  if (!player) return;
  auto* squad = engine::SceneObject::Create("Squad", &player->Owner())->AddComponent<game::PlayerSquad>();
  // Read once here, so the controller's start position must be set before this call.
  squad->m_playerStartPoint = player->m_playerStartPosition;
  player->m_squad = game::InterfaceRef<game::IPlayerSquad>(squad);
}

}  // namespace app
