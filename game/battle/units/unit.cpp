/*
 * Runs a fighter from its starting attributes to its destruction. BeginPlay fills the attribute
 * set, subscribes to it and to the targeting ticks, and attribute changes then pass through the
 * unit's handlers to its own events. A change that leaves HEALTH at zero leads to EndPlay, which
 * unsubscribes, raises e_onEndPlay and ends in DestroyNow, directly or through a routine. Event
 * handlers may destroy the unit, so EndPlay and the big attribute handler hold a Ref to it and
 * test that before touching members again.
 */
#include "game/battle/units/unit.h"

#include <algorithm>

#include "framework/components/team_tag.h"
#include "framework/extensions/extension_methods.h"
#include "game/battle/units/unit_move.h"
#include "game/battle/units/update_enemy_routine.h"
#include "game/core/constants/constants.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/physics/collider.h"

namespace game {
namespace {

constexpr std::int32_t kHealth = static_cast<std::int32_t>(Constants::EAttributes::HEALTH);
constexpr std::int32_t kAttackRange = static_cast<std::int32_t>(Constants::EAttributes::ATTACK_RANGE);

}  // namespace

void Unit::BeginPlay(const UnitData& a_data, std::int32_t a_teamId) {
  m_data = a_data;
  Ferrule::TeamTagStatics::SetTeamTag(engine::Ref<engine::SceneObject>(&Owner()), a_teamId);
  if (Ferrule::AttributeSet* set = Attributes()) {
    if (!a_data.attributeList.empty()) set->AddAttributes(a_data.attributeList);
    if (!a_data.bigAttributeList.empty()) set->AddBigAttributes(a_data.bigAttributeList);
  }
  // Subscribing comes after the starting attributes are added, so adding them cannot reach this
  // unit's handlers or be cut as damage.
  ToggleSubsToAttributes(true);
  // Set before the raise, so handlers of e_onBeginPlay already see an initialized unit.
  m_initialized = true;
  e_onBeginPlay.Raise(*this);
  ToggleSubsEnemyUpdate(true);
  if (a_data.visualId) RefreshVisual(*a_data.visualId);
}

void Unit::RefreshVisual(const std::string& a_visualPrefabPath) {
  engine::SceneObject* parent = m_visualParent.Get();
  if (!parent || a_visualPrefabPath.empty()) return;
  // The load may finish after the unit is gone, so the callback holds a Ref and tests it instead
  // of using a bare this.
  const engine::Ref<Unit> self(this);
  engine::Templates::InstantiateAsync(a_visualPrefabPath, parent, std::nullopt, engine::CancellationToken::ForLifetimeOf(this))
      .OnCompleted([self](const engine::Task<engine::Ref<engine::SceneObject>>& a_task) {
        // A template that cannot be loaded leaves the unit as it is.
        if (self && a_task.IsSucceeded()) self->OnVisualArrived(a_task.Result());
      });
}

void Unit::OnVisualArrived(const engine::Ref<engine::SceneObject>& a_object) {
  if (!a_object) return;
  // The old visual ends its play while its object still exists; the object is destroyed just
  // below.
  if (IUnitVisual* current = m_currentVisual.Get()) current->EndPlay();
  m_currentVisual.Reset();
  // The previous visual object goes even when it carried no visual component, so that two
  // bodies are never drawn for one unit.
  Ferrule::ExtensionMethods::CustomDestroy(m_visualObject);
  m_visualObject = a_object;
  m_currentVisual = InterfaceRef<IUnitVisual>::OnObject(*a_object.Get());
  IUnitVisual* visual = m_currentVisual.Get();
  if (!visual) return;
  visual->BeginPlay(*this);
  // Begun again for each visual that arrives, since the animation it works on belongs to that
  // visual.
  if (IHitBlink* blink = m_blinkOnAttributeChange.Get()) blink->BeginPlay(visual->Animation());
}

void Unit::EndPlay(bool a_immediate) {
  if (m_playEnded) return;
  // Set before anything else, so a handler that calls EndPlay again from inside the raise below
  // returns at once and the event is not repeated.
  m_playEnded = true;
  ToggleSubsToAttributes(false);
  ToggleSubsEnemyUpdate(false);
  if (engine::Collider2D* collider = m_collider.Get()) collider->SetEnabled(false);
  const engine::Ref<Unit> self(this);
  // Kill rewards, leaving the team and completing the stage all happen inside this raise.
  e_onEndPlay.Raise(*this);
  if (!self) return;
  // The delay needs a call that is not immediate, a positive time and an active unit. If one of
  // these is lacking, the unit is destroyed within this call.
  if (!a_immediate && m_destroyDelayInSeconds > 0.0f && IsActiveAndEnabled()) {
    StartRoutine(DestroyAfterDelayRoutine(m_destroyDelayInSeconds));
  } else {
    DestroyNow();
  }
}

engine::Routine Unit::DestroyAfterDelayRoutine(float a_seconds) {
  co_await engine::WaitForSeconds(a_seconds);
  DestroyNow();
}

void Unit::DestroyNow() {
  if (m_destroyRaised) return;
  m_destroyRaised = true;
  e_onDestroy.Raise(*this);
  Ferrule::ExtensionMethods::CustomDestroy(engine::Ref<engine::SceneObject>(&Owner()));
}

Ferrule::AttributeSet* Unit::Attributes() const {
  // A failed lookup is remembered too: a set added to the object after the first call is not
  // found, so it must be there before anything asks for it.
  if (!m_attributesLookedUp) {
    m_attributes = GetComponent<Ferrule::AttributeSet>();
    m_attributesLookedUp = true;
  }
  return m_attributes.Get();
}

std::int32_t Unit::TeamId() const {
  const Ferrule::TeamTag* tag = GetComponent<Ferrule::TeamTag>();
  return tag ? tag->teamId : 0;
}

bool Unit::ColliderEnabled() const {
  const engine::Collider2D* collider = m_collider.Get();
  return collider && collider->IsActiveAndEnabled();
}

bool Unit::Alive() const {
  const Ferrule::AttributeSet* set = Attributes();
  return set && set->GetBigAttributeValue(kHealth) > 0;
}

void Unit::OnAttributeChangeEvent(const Ferrule::Attribute& a_attrib, const Ferrule::AttributeModifier& a_mf) {
  e_onAttributeChange.Raise(a_attrib, a_mf);
}

// Cuts a HEALTH loss to what is left before it is applied. The loss is value over divider, so the
// cut value is scaled back up: with 30 health, -100 over 2 means -50, and the value becomes -60,
// which gives -30. Gains and other modifier types pass unchanged.
void Unit::OnPreBigAttributeChangeEvent(Ferrule::BigAttributeModifier& a_mf) {
  if (a_mf.attribute != kHealth || a_mf.type != Ferrule::EModifierType::ADD || a_mf.divider == 0) return;
  const Ferrule::AttributeSet* set = Attributes();
  if (!set) return;
  mpz_class operand;
  // Rounds toward zero, so -7 over 2 counts as -3. The test for a zero divider above must stay
  // ahead of this division.
  mpz_tdiv_q(operand.get_mpz_t(), a_mf.value.get_mpz_t(), a_mf.divider.get_mpz_t());
  if (operand >= 0) return;
  const mpz_class remaining = std::max(set->GetBigAttributeValue(kHealth), mpz_class(0));
  // Health stops at zero, so the change reported is exactly the health lost.
  if (-operand > remaining) a_mf.value = -remaining * a_mf.divider;
}

void Unit::OnBigAttributeChangeEvent(const Ferrule::BigAttribute& a_attrib, const Ferrule::BigAttributeModifier& a_mf) {
  const engine::Ref<Unit> self(this);
  e_onBigAttributeChange.Raise(a_attrib, a_mf);
  // The Ref is tested first because a handler of the raise may have destroyed the unit, and the
  // attribute's set with it.
  if (self && a_attrib.id == kHealth && a_attrib.value <= 0) EndPlay(false);
}

void Unit::ToggleSubsToAttributes(bool a_on) {
  Ferrule::AttributeSet* set = Attributes();
  // The flag keeps calls in pairs: turning on twice adds the handlers once, and turning off
  // without having turned on removes nothing.
  if (!set || a_on == m_subscribedToAttributes) return;
  m_subscribedToAttributes = a_on;
  if (a_on) {
    set->e_onAttributeChange.Add(this, &Unit::OnAttributeChangeEvent);
    set->e_onBigAttributeChange.Add(this, &Unit::OnBigAttributeChangeEvent);
    set->e_onPreBigAttributeChange.Add(this, &Unit::OnPreBigAttributeChangeEvent);
  } else {
    set->e_onPreBigAttributeChange.Remove(this, &Unit::OnPreBigAttributeChangeEvent);
    set->e_onBigAttributeChange.Remove(this, &Unit::OnBigAttributeChangeEvent);
    set->e_onAttributeChange.Remove(this, &Unit::OnAttributeChangeEvent);
  }
}

void Unit::ToggleSubsEnemyUpdate(bool a_on) {
  if (a_on == m_subscribedToEnemyUpdate) return;
  if (a_on) m_enemyUpdate = GetComponent<UpdateEnemyRoutine>();
  UpdateEnemyRoutine* ticker = m_enemyUpdate.Get();
  if (!ticker) return;
  // Recorded only once a ticker is found, so a unit without one stays unsubscribed and a later
  // call can try again.
  m_subscribedToEnemyUpdate = a_on;
  if (a_on) {
    ticker->e_onEnemyUpdate.Add(this, &Unit::OnEnemyUpdateEvent);
  } else {
    ticker->e_onEnemyUpdate.Remove(this, &Unit::OnEnemyUpdateEvent);
  }
}

void Unit::OnEnemyUpdateEvent(Unit* a_unit) {
  m_currentEnemyUnit = a_unit;
  UnitMove* mover = GetComponent<UnitMove>();
  // Without a new enemy the current one is cleared, but the mover keeps the target it had.
  if (!a_unit || !mover) return;
  const Ferrule::AttributeSet* set = Attributes();
  const float range = set ? set->GetAttributeValue(kAttackRange) : 0.0f;
  // The stop distance lies a little inside the attack range, so the unit halts within reach. A
  // range of 10 gives 9.5, 0 is raised to 1 and gives 0.95, and 50 is cut to 20 and gives 19.
  mover->SetTarget(engine::Ref<engine::SceneObject>(&a_unit->Owner()), std::clamp(range, 1.0f, 20.0f) * 0.95f);
}

}  // namespace game
