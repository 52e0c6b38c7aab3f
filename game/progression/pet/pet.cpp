/*
 * Refresh turns the stored pet level into a skin and then punches the scale, so each redraw is
 * also seen as a short bounce. Apart from that, the tick looks up the followed squad unit afresh
 * every time, so a replaced unit is picked up on the next tick.
 */
#include "game/progression/pet/pet.h"

#include "framework/extensions/extension_methods.h"
#include "game/battle/interfaces/squad_interface.h"
#include "game/battle/units/unit_player.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/progression/pet/pet_controller.h"
#include "platform/engine/tween/tweens.h"

namespace game {
namespace {

constexpr float kPunchScale = 0.15f;
constexpr float kPunchSeconds = 0.15f;
constexpr std::int32_t kFollowedSlot = 2;

}  // namespace

void Pet::Refresh() {
  const Ferrule::Item* level = MainGameMode::Get(Constants::Item::Type::PET, Constants::Item::Id::MAIN);
  engine::SkeletonComponent* skeleton = m_animation.Get();
  if (!level || !skeleton || !skeleton->IsValid()) return;
  skeleton->SetSkin(PetController::GetSkinName(level->amount));
  // Needed after SetSkin: the slots keep the attachments of the old skin until they are reset to
  // the setup pose.
  skeleton->SetSlotsToSetupPose();
  PlayPunchVFX();
}

void Pet::PlayPunchVFX() {
  // A punch stopped from outside never completes; its handle then reads inactive.
  if (m_punchVFXIsInProgress && m_punch.IsActive()) return;
  // Ends other tweens on this transform, so the new punch does not mix with a scale change still
  // under way.
  engine::Tweens::Kill(GetTransform());
  m_punchVFXIsInProgress = true;
  m_punch = Ferrule::ExtensionMethods::DODefaultPunchScale(engine::Ref<engine::SceneObject>(&Owner()), kPunchScale, kPunchSeconds);
  m_punch.OnComplete([this] { m_punchVFXIsInProgress = false; });
}

void Pet::TickRoutine() {
  IWanderingFollower* follower = m_follower.Get();
  const MainGameMode* mode = MainGameMode::Initialized() ? MainGameMode::Live() : nullptr;
  const IPlayerController* player = mode ? mode->PController() : nullptr;
  // A dynamic_cast of null gives null, so a missing mode, player or squad all end in no unit and
  // an unchanged target.
  const auto* squad = dynamic_cast<const ISquadUnits*>(player ? player->Squad() : nullptr);
  Unit_Player* unit = squad ? squad->GetSquadUnit(kFollowedSlot) : nullptr;
  if (follower && unit) follower->SetTarget(engine::Ref<engine::SceneObject>(&unit->Owner()));
}

}  // namespace game
