#pragma once
// PlayVFXOnUnitEndPlay: plays a pooled effect where its unit is destroyed, at the unit's
// scale and drawing order (layer "Units", minus the rounded height), so that the effect takes
// the body's place.
//
// Rules: it takes the unit of its object when created (unless one is given) and listens to
// it until it is destroyed itself. An empty tag, a missing or exhausted pool plays nothing.

#include <string>

#include "platform/engine/core/component.h"
#include "platform/engine/core/math.h"
#include "platform/engine/core/ref.h"

namespace game {

class Unit;

class PlayVFXOnUnitEndPlay : public engine::Component {
 public:
  // Template data.
  std::string m_playMe;  // pool tag
  engine::Vec3 m_offset;
  engine::Ref<Unit> m_unit;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnDestroyEvent(Unit& a_unit);
};

}  // namespace game
