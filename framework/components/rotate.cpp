/*
 * Both components work out a vector of angles and pass it to TurnBy, which adds its z part to the
 * local or world rotation.
 */
#include "framework/components/rotate.h"

#include "platform/engine/core/transform.h"
#include "platform/engine/time/time.h"

namespace Ferrule {

void TurnBy(engine::Transform& a_transform, const engine::Vec3& a_degrees, ESpace a_space) {
  // About z a turn in the object's own axes and one in world axes are the same amount.
  if (a_space == ESpace::Self) {
    a_transform.SetLocalRotation(a_transform.LocalRotation() + a_degrees.z);
  } else {
    a_transform.SetRotation(a_transform.Rotation() + a_degrees.z);
  }
}

void Rotate::OnStart() {
  // The length is squared, so speeds below 1e-5 count as zero. The check runs only at start.
  if (RotateSpeed.SqrLength() < 1e-10f) SetEnabled(false);
}

void Rotate::Update() {
  const float t = ignoreTimescale ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
  TurnBy(GetTransform(), RotateSpeed * t, Space);
}

void RotateOnStart::OnStart() {
  engine::Vec3 angles = Angles;
  if (bRandomBetween) {
    RandomSource& random = Random ? *Random : RandomSource::Default();
    const auto draw = [&](float a_limit) {
      // A limit of 30 draws from 0 to 30, or from -30 to 30 with negatives.
      return random.RangeFloat(bUseNegativesInRandom ? -a_limit : 0.0f, a_limit);
    };
    angles.x = draw(Angles.x);
    angles.y = draw(Angles.y);
    angles.z = draw(Angles.z);
  }
  TurnBy(GetTransform(), angles, Space);
}

}  // namespace Ferrule
