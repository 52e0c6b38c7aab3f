#pragma once
// What units call of their visuals: the body that animates a unit, the skinned body of a
// squad unit and the hit blink. The visual components implement these; a unit whose visual
// object carries none of them draws whatever its template shows and is animated by nobody.
//
// Rules implementers keep: BeginPlay is called once the visual's object is ready and before
// any other call; EndPlay before the object is destroyed or replaced; after EndPlay the
// visual no longer listens to its unit.

#include <string>

#include "platform/engine/core/math.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

class Unit;

class IUnitVisual {
 public:
  virtual ~IUnitVisual() = default;
  // Takes the unit's move and gun components, sets its drawing order and subscribes.
  virtual void BeginPlay(Unit& a_unit) = 0;
  virtual void EndPlay() = 0;
  // Walk (moving) or idle animation; enemies call it at their stage's pre-begin and begin.
  virtual void OnMoveFlagChangeEvent(bool a_moving, const engine::Vec3& a_direction) = 0;
  // The skeleton it animates, or null.
  virtual engine::SkeletonAnimation* Animation() const = 0;
};

// A body whose skin can be changed (the squad units).
class ISkinnedUnitVisual {
 public:
  virtual ~ISkinnedUnitVisual() = default;
  // Starts loading the skin's picture; the current look stays until it arrives.
  virtual void SetSkin(const std::string& a_id) = 0;
};

// The colour blink of a unit that was hurt.
class IHitBlink {
 public:
  virtual ~IHitBlink() = default;
  // Starts listening to the unit's attributes and blinks a_animation's slots.
  virtual void BeginPlay(engine::SkeletonAnimation* a_animation) = 0;
  virtual void EndPlay() = 0;
};

}  // namespace game
