/*
 * Moves a unit toward its target one step a frame and reports when it starts or stops. The speed
 * is cached: OnEnable reads it from the attribute set and the change handler keeps it current,
 * both through the same clamp. Update drops an ended target, lets MoveRoutine take the step and
 * compares the result with the previous frame's flag.
 */
#include "game/battle/units/unit_move.h"

#include <algorithm>

#include "framework/attributes/attribute_set.h"
#include "game/battle/units/unit.h"
#include "game/core/constants/constants.h"
#include "platform/engine/time/time.h"

namespace game {
namespace {

constexpr std::int32_t kSpeed = static_cast<std::int32_t>(Constants::EAttributes::SPEED);

float ClampSpeed(float a_speed) { return std::clamp(a_speed, UnitMove::kMinSpeed, UnitMove::kMaxSpeed); }

}  // namespace

void UnitMove::OnEnable() {
  m_unit = GetComponent<Unit>();
  Ferrule::AttributeSet* set = m_unit ? m_unit->Attributes() : GetComponent<Ferrule::AttributeSet>();
  // The set is remembered so that OnDisable removes the handler from the very set it was added to.
  m_subscribedSet = set;
  if (set) set->e_onAttributeChange.Add(this, &UnitMove::OnAttributeChangeEvent);
  // Read again at each enabling, which picks up changes made while disabled and replaces a speed
  // given to SetMoveSpeed. Without a set, 0 is raised to kMinSpeed.
  m_moveSpeed = ClampSpeed(set ? set->GetAttributeValue(kSpeed) : 0.0f);
}

void UnitMove::OnDisable() {
  if (Ferrule::AttributeSet* set = m_subscribedSet.Get()) set->e_onAttributeChange.Remove(this, &UnitMove::OnAttributeChangeEvent);
  m_subscribedSet.Reset();
}

void UnitMove::OnAttributeChangeEvent(const Ferrule::Attribute& a_attrib, const Ferrule::AttributeModifier&) {
  if (a_attrib.id == kSpeed) m_moveSpeed = ClampSpeed(a_attrib.currentValue);
}

void UnitMove::SetTarget(const engine::Ref<engine::SceneObject>& a_target, float a_stopDistance) {
  m_moveTarget = a_target;
  m_stopDistance = a_stopDistance;
  e_onMoveFlagChange.Raise(m_isMoving, m_moveOffset);
}

void UnitMove::SetMoveSpeed(float a_newValue) { m_moveSpeed = ClampSpeed(a_newValue); }

void UnitMove::Update() {
  const engine::SceneObject* target = m_moveTarget.Get();
  // A unit that has ended play stays a while for its death to be seen: it is no target.
  if (const Unit* unit = target ? target->GetComponent<Unit>() : nullptr; unit && unit->HasEndedPlay()) {
    m_moveTarget.Reset();
    target = nullptr;
  }
  m_isMoving = target != nullptr;
  if (target) m_isMoving = MoveRoutine(target->GetTransform().Position());
  if (m_isMoving != m_prevIsMoving) e_onMoveFlagChange.Raise(m_isMoving, m_moveOffset);
  m_prevIsMoving = m_isMoving;
}

bool UnitMove::MoveRoutine(const engine::Vec3& a_position) {
  engine::Transform& transform = GetTransform();
  const engine::Vec3 position = transform.Position();
  // Standing exactly at the stop distance counts as arrived.
  if (engine::Vec3::Distance(position, a_position) <= m_stopDistance) return false;
  const engine::Vec2 direction = (a_position - position).XY().Normalized();
  const float step = m_moveSpeed * engine::Time::DeltaTime();
  // The direction is normalized before the freeze, so a frozen axis loses its share of the step
  // and the other gains nothing: toward (3, 4) with a step of 0.5 and x frozen, y moves 0.4.
  m_moveOffset = {m_freezeCoord.x != 0 ? 0.0f : direction.x * step, m_freezeCoord.y != 0 ? 0.0f : direction.y * step, 0.0f};
  transform.SetPosition(position + m_moveOffset);
  return true;
}

}  // namespace game
