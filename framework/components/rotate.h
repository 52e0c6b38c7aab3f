#pragma once
// Rotate and RotateOnStart: turn an object continuously, or once when it starts. Angles are
// Euler angles in degrees about x, y and z; the 2D transform turns about z only, so the x and
// y parts do not change the picture (a random turn still draws all three, x first).
// Rotate disables itself at start when its speed is zero.

#include "framework/core/random_source.h"
#include "platform/engine/core/component.h"

namespace Ferrule {

enum class ESpace { World, Self };

class Rotate : public engine::Component {
 public:
  engine::Vec3 RotateSpeed;  // degrees per second
  ESpace Space = ESpace::World;
  bool ignoreTimescale = false;

 protected:
  void OnStart() override;
  void Update() override;
};

class RotateOnStart : public engine::Component {
 public:
  bool bRandomBetween = false;
  bool bUseNegativesInRandom = false;
  engine::Vec3 Angles;
  ESpace Space = ESpace::World;
  RandomSource* Random = nullptr;  // null: the program's source

 protected:
  void OnStart() override;
};

// Turns a transform by Euler angles about the named axes (z is the one a 2D object has).
void TurnBy(engine::Transform& a_transform, const engine::Vec3& a_degrees, ESpace a_space);

}  // namespace Ferrule
