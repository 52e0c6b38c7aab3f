/*
 * Turns losses reported by the attribute listener into a short tint of the skeleton. Both change
 * handlers filter the changes, StartBlink lets one routine run at a time, and that routine tints,
 * waits and resets.
 */
#include "game/battle/visuals/unit_blink_on_attribute_change.h"

#include "platform/engine/skeleton/skeleton_component.h"

namespace game {

void UnitBlinkOnAttributeChange::BeginPlay(engine::SkeletonAnimation* a_animation) {
  m_animation = a_animation;
  // A set already assigned comes first; otherwise the one on the same object is used.
  AttributeChangeListener::BeginPlay(Attributes() ? Attributes() : GetComponent<Ferrule::AttributeSet>());
  m_blinkWait.emplace(m_blinkDurationIsSeconds);
}

void UnitBlinkOnAttributeChange::OnAttributeChange(std::int32_t, const Ferrule::Attribute& a_attrib,
                                                   const Ferrule::AttributeModifier& a_mf) {
  if (a_attrib.currentValue > 0.0f && a_mf.value < 0.0f) StartBlink();
}

void UnitBlinkOnAttributeChange::OnBigAttributeChange(std::int32_t, const Ferrule::BigAttribute& a_attrib,
                                                      const Ferrule::BigAttributeModifier& a_mf) {
  // The value is the one after the change: -3 leaving 7 blinks, -3 leaving 0 does not, and a gain
  // never does.
  if (a_attrib.value > 0 && a_mf.value < 0) StartBlink();
}

void UnitBlinkOnAttributeChange::StartBlink() {
  if (m_blinkCoroutine.IsRunning() || !IsActiveAndEnabled()) return;
  m_blinkCoroutine = StartRoutine(BlinkRoutine());
}

engine::Routine UnitBlinkOnAttributeChange::BlinkRoutine() {
  SetSlotsColor(m_blinkColor);
  co_await engine::WaitForSeconds(m_blinkWait ? m_blinkWait->seconds : m_blinkDurationIsSeconds);
  // Slot colours are not saved, so each slot ends white whatever it was before.
  SetSlotsColor(engine::Color::White());
}

void UnitBlinkOnAttributeChange::SetSlotsColor(const engine::Color& a_color) {
  engine::SkeletonAnimation* animation = m_animation.Get();
  engine::Skeleton* skeleton = animation ? animation->GetSkeleton() : nullptr;
  if (!skeleton) return;
  for (engine::Slot& slot : skeleton->Slots()) slot.color = a_color;
}

}  // namespace game
