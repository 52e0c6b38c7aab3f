#pragma once
// DeltaScoreVisual: the floating number of the pooled object "VFX_DeltaScoreVisual": a
// number (and a postfix, usually an icon) that pops out of its point, drifts along one of
// DIR_AMOUNT directions and fades. Show is its only entry; the pool hands the object back
// after its template's lifetime, and nothing here deactivates it.
//
// Rules: the number and its mover are reused from show to show; a show restarts the tweens
// of the last one. Disabled (back in its pool), its tweens stop and its scale is 0.

#include <cstdint>
#include <string>

#include "game/core/interfaces/battle_interfaces.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/math.h"
#include "platform/engine/core/ref.h"

namespace engine {
class Label;
}

namespace game {

class DeltaScoreVisual : public engine::Component, public IDeltaScoreVisual {
 public:
  // Template data.
  engine::Ref<engine::Label> m_deltaText;
  engine::Ref<engine::SceneObject> m_tweenTransform;  // moves and scales
  std::int32_t DIR_AMOUNT = 8;

  void Show(const DeltaScoreShowData& a_data) override;

  // The text of a record: "+" for a positive number, the number rounded (ties to even) in
  // its short form, then the postfix; the postfix alone when the number is 0.
  static std::string Text(const DeltaScoreShowData& a_data);
  // Unit vector of direction a_index among a_amount clockwise steps from up; an index whose
  // remainder is 0 or negative, and an amount of 0 or less, point up.
  static engine::Vec2 Direction(std::int32_t a_index, std::int32_t a_amount);

 protected:
  void OnDisable() override;

 private:
  void StopTweens();
};

}  // namespace game
