#pragma once
// UnitBlinkOnAttributeChange: tints every slot of a unit's skeleton with the blink colour
// for a moment when the unit is hurt and survives. A hit during a running blink does not
// restart it; the killing hit (nothing left) does not blink.
//
// Rules: BeginPlay with the visual's skeleton after the visual has begun; the listener's
// set and attributes of interest come from the template.

#include <optional>

#include "game/battle/interfaces/unit_visual_interfaces.h"
#include "game/battle/units/attribute_change_listener.h"
#include "platform/engine/core/math.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/routines/routine.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

class UnitBlinkOnAttributeChange : public AttributeChangeListener, public IHitBlink {
 public:
  engine::Color m_blinkColor = engine::Color::White();
  float m_blinkDurationIsSeconds = 0.1f;

  // IHitBlink: begins the listener on its attribute set and blinks a_animation's slots.
  void BeginPlay(engine::SkeletonAnimation* a_animation) override;
  // The listener's own form stays callable beside the visual's.
  using AttributeChangeListener::BeginPlay;
  void EndPlay() override { AttributeChangeListener::EndPlay(); }
  bool Blinking() const { return m_blinkCoroutine.IsRunning(); }

 protected:
  void OnAttributeChange(std::int32_t a_id, const Ferrule::Attribute& a_attrib, const Ferrule::AttributeModifier& a_mf) override;
  void OnBigAttributeChange(std::int32_t a_id, const Ferrule::BigAttribute& a_attrib,
                            const Ferrule::BigAttributeModifier& a_mf) override;

 private:
  void StartBlink();
  engine::Routine BlinkRoutine();
  void SetSlotsColor(const engine::Color& a_color);

  engine::Ref<engine::SkeletonAnimation> m_animation;
  engine::RoutineHandle m_blinkCoroutine;
  std::optional<engine::WaitForSeconds> m_blinkWait;
};

}  // namespace game
