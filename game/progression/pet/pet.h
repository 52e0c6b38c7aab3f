#pragma once
// Pet: the pet drawn beside the squad. It wears the skin of its level, punches its scale
// when the level changes, and keeps its wandering follower aimed at the squad's third unit.
//
// Rules: the pet controller calls Refresh at begin play and on every level change; the
// tick runs while the component is enabled and, once play has begun, aims the follower at
// the squad's unit of slot 2 whenever there is one (else the target stays). A missing "PET"/"MAIN" item or skeleton leaves
// the skin as it is.

#include "framework/ticking/with_ticking_coroutine.h"
#include "game/core/interfaces/battle_interfaces.h"
#include "game/core/interfaces/interface_ref.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/skeleton/skeleton_component.h"
#include "platform/engine/tween/tween.h"

namespace game {

class Pet : public Ferrule::WithTickingCoroutine {
 public:
  engine::Ref<engine::SkeletonComponent> m_animation;
  InterfaceRef<IWanderingFollower> m_follower;
  bool m_punchVFXIsInProgress = false;

  void Refresh();
  // A punch of the scale; ignored while one runs.
  void PlayPunchVFX();

 protected:
  void OnEnable() override { ToggleTickCoroutine(true); }
  void TickRoutine() override;

 private:
  engine::Tween m_punch;
};

}  // namespace game
