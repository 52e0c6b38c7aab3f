/*
 * Applies queued effects to a group of attribute sets and takes them back when they end.
 * Activations and removals only fill m_add and m_remove; Tick moves the effects into and out of
 * m_effects, the list GetEffect searches. The sets are reached through Sets, which resolves the
 * weak references anew for each effect. BeginPlay must come first, because m_begun gates
 * activation, changes to the group and Tick.
 */
#include "framework/effects/effects_controller.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "framework/effects/effect_statics.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/log/log.h"
#include "platform/engine/time/time.h"

namespace Ferrule {
namespace {

// The containers are sets by identity: an effect joins each one once.
void AddOnce(std::vector<std::shared_ptr<AEffect>>& a_set, const std::shared_ptr<AEffect>& a_effect) {
  if (std::find(a_set.begin(), a_set.end(), a_effect) == a_set.end()) a_set.push_back(a_effect);
}

}  // namespace

void EffectsController::BeginPlay(std::shared_ptr<const EffectsConfig> a_config,
                                  const std::vector<engine::Ref<AttributeSet>>& a_sets) {
  m_config = std::move(a_config);
  // Must be set before the loop below: AddNewSet returns at once while it is false, and the group
  // would stay empty.
  m_begun = true;
  m_attribSets.clear();
  for (const engine::Ref<AttributeSet>& set : a_sets) AddNewSet(set.Get());
  m_effects.clear();
  m_add.clear();
  m_remove.clear();
  Owner().SetActive(true);
}

void EffectsController::EndPlay() {
  m_attribSets.clear();
  m_effects.clear();
  Owner().SetActive(false);
}

void EffectsController::AddNewSet(AttributeSet* a_set) {
  if (!m_begun || !a_set) return;
  if (std::find(m_attribSets.begin(), m_attribSets.end(), a_set) != m_attribSets.end()) return;
  m_attribSets.emplace_back(a_set);
}

void EffectsController::RemoveSetFromList(AttributeSet* a_removeMe) {
  if (!m_begun || !a_removeMe) return;
  std::erase_if(m_attribSets, [a_removeMe](const engine::Ref<AttributeSet>& a_set) { return a_set == a_removeMe; });
}

// Destroyed sets are left out of the result, though their references stay in m_attribSets. The
// pointers are for immediate use, as nothing here keeps the sets alive.
std::vector<AttributeSet*> EffectsController::Sets() const {
  std::vector<AttributeSet*> sets;
  for (const engine::Ref<AttributeSet>& set : m_attribSets) {
    if (AttributeSet* live = set.Get()) sets.push_back(live);
  }
  return sets;
}

bool EffectsController::CanActivate(std::string_view a_what) const {
  if (m_begun) return true;
  engine::Log::Error(fmt::format("Effect {} activated before the effects controller began play; it was dropped.", a_what),
                     this);
  return false;
}

void EffectsController::Queue(const engine::Ref<engine::SceneObject>& a_instigator, std::shared_ptr<AEffect> a_effect) {
  if (!a_effect) return;
  // Runs before the effect is queued, so whatever Activate does happens now and not in the next
  // step.
  a_effect->Activate(a_instigator);
  AddOnce(m_add, a_effect);
}

void EffectsController::ActivateEffect(const engine::Ref<engine::SceneObject>& a_instigator, std::string_view a_effectId) {
  if (!CanActivate(a_effectId)) return;
  Queue(a_instigator, EffectStatics::Implementation(a_effectId, m_config.get()));
}

void EffectsController::ActivateEffect(const engine::Ref<engine::SceneObject>& a_instigator,
                                       std::shared_ptr<const EffectData> a_data) {
  if (!CanActivate(a_data ? a_data->id : std::string_view())) return;
  Queue(a_instigator, EffectStatics::Implementation(std::move(a_data)));
}

std::shared_ptr<AEffect> EffectsController::GetEffect(std::string_view a_id) const {
  // Effects with an empty id are therefore not merged with one another: each timed one becomes
  // active on its own.
  if (a_id.empty()) return nullptr;
  for (const std::shared_ptr<AEffect>& effect : m_effects) {
    if (effect->Id() == a_id) return effect;
  }
  return nullptr;
}

// Searches the active effects only, so an effect still waiting in m_add is not found and the error
// is logged.
void EffectsController::RemoveEffectById(std::string_view a_id) {
  if (std::shared_ptr<AEffect> active = GetEffect(a_id)) {
    AddOnce(m_remove, active);
    return;
  }
  engine::Log::Error(fmt::format("Unable to remove effect with id: {} -> There is no such effect!", a_id), this);
}

void EffectsController::Tick(float a_deltaTime) {
  if (!m_begun) return;

  // The waiting sets are taken whole, so that what the events ask for waits for the next
  // step instead of changing a set while it is walked.
  if (!m_add.empty()) {
    const std::vector<std::shared_ptr<AEffect>> adding = std::exchange(m_add, {});
    for (const std::shared_ptr<AEffect>& effect : adding) {
      // An effect appended earlier in this loop is found too, so two equal ids in one batch become
      // one active effect with both durations.
      if (const std::shared_ptr<AEffect> active = GetEffect(effect->Id())) {
        active->AddDuration(effect->Duration());
      } else {
        for (AttributeSet* set : Sets()) effect->OnAdd(*set);
        // Instant effects stay out of m_effects, so they are neither counted down nor reverted.
        if (effect->HasDuration()) m_effects.push_back(effect);
      }
      e_onEffectAdd.Raise(*effect);
    }
  }

  // Walks a copy, so the loop holds even if an effect's Tick changes m_effects.
  for (const std::shared_ptr<AEffect>& effect : std::vector<std::shared_ptr<AEffect>>(m_effects)) {
    effect->Tick(a_deltaTime);
    // An effect already queued by id may also run out now; AddOnce keeps it from being reverted
    // twice.
    if (effect->RemainedDuration() <= 0.0f) AddOnce(m_remove, effect);
  }

  if (!m_remove.empty()) {
    const std::vector<std::shared_ptr<AEffect>> removing = std::exchange(m_remove, {});
    for (const std::shared_ptr<AEffect>& effect : removing) {
      for (AttributeSet* set : Sets()) effect->OnRemove(*set);
      // Erased before the event is raised, so a listener asking for this effect by its id no
      // longer finds it.
      std::erase(m_effects, effect);
      e_onEffectRemove.Raise(*effect);
    }
  }
}

void EffectsController::Update() { Tick(engine::Time::DeltaTime()); }

}  // namespace Ferrule
