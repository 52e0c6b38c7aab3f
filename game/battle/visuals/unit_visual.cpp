/*
 * Translates a unit's events into skeleton animations. BeginPlay looks up the mover and the gun on
 * the unit's object and ToggleSubs connects the handlers, which choose a name and a track and pass
 * them to SetIfNotPlaying. Moving, idling and dying use the body track, while attacks and hits use
 * the action track, so a shot does not replace the walk.
 */
#include "game/battle/visuals/unit_visual.h"

#include "framework/utils/float_to_int.h"
#include "game/battle/guns/gun.h"
#include "game/battle/units/unit.h"
#include "game/battle/units/unit_move.h"
#include "game/core/constants/constants.h"
#include "platform/engine/skeleton/skeleton_component.h"

namespace game {
namespace {

constexpr std::int32_t kHealth = static_cast<std::int32_t>(Constants::EAttributes::HEALTH);
constexpr std::int32_t kBodyTrack = 0;
constexpr std::int32_t kActionTrack = 1;
constexpr float kEmptyMix = 0.1f;

}  // namespace

void UnitVisual::BeginPlay(Unit& a_unit) {
  // Must come before the handles change, since ToggleSubs reaches the previous unit, mover and gun
  // through them.
  ToggleSubs(false);
  m_unit = &a_unit;
  m_move = a_unit.GetComponent<UnitMove>();
  m_gun = a_unit.GetComponent<Gun>();
  if (engine::SkeletonAnimation* skeleton = m_animation.Get()) {
    // Height 2.6 gives order -3 and height -1 gives 1, so lower units get higher orders.
    skeleton->SetSortingOrder(-Ferrule::RoundToInt32(GetTransform().Position().y));
  }
  ToggleSubs(true);
}

void UnitVisual::EndPlay() { ToggleSubs(false); }

void UnitVisual::ToggleSubs(bool a_on) {
  if (a_on == m_subscribed) return;
  m_subscribed = a_on;
  if (Unit* unit = m_unit.Get()) {
    if (a_on) {
      unit->e_onAttributeChange.Add(this, &UnitVisual::OnAttributeChangeEvent);
      unit->e_onBigAttributeChange.Add(this, &UnitVisual::OnBigAttributeChangeEvent);
    } else {
      unit->e_onBigAttributeChange.Remove(this, &UnitVisual::OnBigAttributeChangeEvent);
      unit->e_onAttributeChange.Remove(this, &UnitVisual::OnAttributeChangeEvent);
    }
  }
  // Each source is tested on its own, because a unit may lack a mover or a gun, or one may be gone
  // by the time of unsubscribing.
  if (UnitMove* move = m_move.Get()) {
    if (a_on) {
      move->e_onMoveFlagChange.Add(this, &UnitVisual::OnMoveFlagChangeEvent);
    } else {
      move->e_onMoveFlagChange.Remove(this, &UnitVisual::OnMoveFlagChangeEvent);
    }
  }
  if (Gun* gun = m_gun.Get()) {
    if (a_on) {
      gun->e_onShot.Add(this, &UnitVisual::OnShotEvent);
    } else {
      gun->e_onShot.Remove(this, &UnitVisual::OnShotEvent);
    }
  }
}

void UnitVisual::SetIfNotPlaying(const std::string& a_animationName, std::int32_t a_trackIndex, bool a_loop,
                                 bool a_addEmptyAnimationAfter) {
  engine::SkeletonAnimation* skeleton = m_animation.Get();
  engine::AnimationState* state = skeleton ? skeleton->State() : nullptr;
  if (!state) return;
  const engine::TrackEntryRef current = state->GetCurrent(a_trackIndex);
  // Repeated events do not restart a running animation: a second shot during the attack changes
  // nothing.
  if (current && current->Name() == a_animationName) return;
  state->SetAnimation(a_trackIndex, a_animationName, a_loop);
  // Queued behind the action, so the track empties afterwards and the same action can be started
  // again.
  if (a_addEmptyAnimationAfter) state->AddEmptyAnimation(a_trackIndex, kEmptyMix, 0.0f);
}

void UnitVisual::OnMoveFlagChangeEvent(bool a_moving, const engine::Vec3&) {
  SetIfNotPlaying(m_animationPrefix + (a_moving ? "_move" : "_idle"), kBodyTrack, true, false);
}

void UnitVisual::OnShotEvent(Gun&) { SetIfNotPlaying(m_animationPrefix + "_attack", kActionTrack, false, true); }

void UnitVisual::OnBigAttributeChangeEvent(const Ferrule::BigAttribute& a_attrib, const Ferrule::BigAttributeModifier& a_mf) {
  if (a_attrib.id != kHealth || a_mf.value >= 0) return;
  // From 10 health, -4 leaves 6 and plays the hit; a further -6 leaves 0 and plays the death once,
  // on the body track, with nothing queued after it.
  if (a_attrib.value > 0) {
    SetIfNotPlaying("hit", kActionTrack, false, true);
  } else {
    SetIfNotPlaying("death", kBodyTrack, false, false);
  }
}

}  // namespace game
