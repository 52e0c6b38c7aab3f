#include "app/scenes/follower_wiring.h"

#include "game/battle/follower/complex_follower.h"
#include "game/core/interfaces/interface_ref.h"
#include "game/progression/pet/pet.h"
#include "game/progression/pet/pet_controller.h"
#include "platform/engine/core/scene_object.h"

namespace app {
namespace {

// World units around the followed unit: a box on its left, from a little below it to a
// little above, beside the squad and clear of the enemies ahead.
constexpr game::ComplexFollower::Area kPetArea{-2.0f, -0.8f, 1.0f, 1.6f};
constexpr float kPetSpeed = 0.8f;
constexpr float kPetCurveRadius = 0.9f;

}  // namespace

void WirePetFollower(engine::SceneObject& a_modeRoot) {
  auto* controller = a_modeRoot.GetComponentInChildren<game::PetController>(true);
  game::Pet* pet = controller ? controller->m_pet.Get() : nullptr;
  if (!pet) return;
  auto* follower = pet->Owner().AddComponent<game::ComplexFollower>();
  follower->m_offsetRect = kPetArea;
  follower->m_followSpeed = kPetSpeed;
  follower->m_curveRadius = kPetCurveRadius;
  pet->m_follower = game::InterfaceRef<game::IWanderingFollower>(follower);
}

}  // namespace app
