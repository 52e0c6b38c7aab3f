#pragma once
// UnitVisual: the skeleton-animated body of a unit. It plays the walk or idle loop on track 0
// as its unit starts or stops moving, the attack over it on track 1 at each shot of the
// unit's gun, "hit" on track 1 when the unit is hurt and survives, and "death" on track 0
// at the killing hit. Walk, idle and attack carry the prefix the gun sets ("empty" without
// a gun); "hit" and "death" carry none.
//
// Rules callers rely on:
// - BeginPlay once the visual's object is ready, EndPlay before it is destroyed or replaced;
//   after EndPlay nothing of the unit reaches it.
// - An animation already playing on its track is not restarted.
// - The drawing order is set once, at BeginPlay: minus the rounded world height.

#include <cstdint>
#include <string>

#include "framework/attributes/attribute.h"
#include "framework/attributes/attribute_modifier.h"
#include "framework/attributes/big_attribute.h"
#include "game/battle/interfaces/unit_visual_interfaces.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/math.h"
#include "platform/engine/core/ref.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

class Gun;
class Unit;
class UnitMove;

class UnitVisual : public engine::Component, public IUnitVisual {
 public:
  // Template data: the skeleton it animates (its renderer takes the drawing order).
  engine::Ref<engine::SkeletonAnimation> m_animation;

  void BeginPlay(Unit& a_unit) override;
  void EndPlay() override;
  void OnMoveFlagChangeEvent(bool a_moving, const engine::Vec3& a_direction) override;
  engine::SkeletonAnimation* Animation() const override { return m_animation.Get(); }

  void SetAnimationPrefix(std::string a_prefix) { m_animationPrefix = std::move(a_prefix); }
  const std::string& AnimationPrefix() const { return m_animationPrefix; }
  // Sets the animation on the track unless the track plays exactly that name; with
  // a_addEmptyAnimationAfter an empty animation is queued behind it with a 0.1 s mix.
  void SetIfNotPlaying(const std::string& a_animationName, std::int32_t a_trackIndex, bool a_loop,
                       bool a_addEmptyAnimationAfter);

 protected:
  void OnEnable() override { OnEnableRoutine(); }
  void OnDisable() override { OnDisableRoutine(); }
  virtual void OnEnableRoutine() {}
  virtual void OnDisableRoutine() {}

 private:
  void ToggleSubs(bool a_on);
  void OnShotEvent(Gun& a_gun);
  void OnBigAttributeChangeEvent(const Ferrule::BigAttribute& a_attrib, const Ferrule::BigAttributeModifier& a_mf);
  void OnAttributeChangeEvent(const Ferrule::Attribute&, const Ferrule::AttributeModifier&) {}

  std::string m_animationPrefix = "empty";
  engine::Ref<Unit> m_unit;
  engine::Ref<Gun> m_gun;
  engine::Ref<UnitMove> m_move;
  bool m_subscribed = false;
};

}  // namespace game
