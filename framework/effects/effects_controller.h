#pragma once
// EffectsController: applies effects to one group of attribute sets (one team, say).
// Effects are activated at any time and take effect in the controller's next step (Tick):
// a new effect is applied to every set of the group, a repeated one (same id as an active
// effect) only extends the active one by its full duration, timed effects count down, and
// those that ran out or were removed by id are reverted on every set of the group as it is
// then. Instant effects (duration 0 or less) are applied once and never reverted.
//
// Rules callers rely on:
// - The engine runs a step once a frame with the frame's game time while the controller is
//   live; an owner may also call Tick directly. BeginPlay activates the controller's scene
//   object, EndPlay deactivates it.
// - Each step adds, then counts, then removes. Activations and removals asked for during a
//   step (also from the add and remove events) wait for the next step.
// - A set added while an effect is active does not get it but gets its revert when it
//   ends; a set removed meanwhile keeps what the effect applied. EndPlay forgets the active
//   effects without reverting them.
// - Sets are held weakly: a destroyed set is skipped.

#include <memory>
#include <string_view>
#include <vector>

#include "framework/attributes/attribute_set.h"
#include "framework/effects/effect.h"
#include "framework/effects/effects_config.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/events/event.h"

namespace Ferrule {

class EffectsController : public engine::Component {
 public:
  // With each effect that was added in a step (also one that only extended an active one).
  engine::Event<AEffect&> e_onEffectAdd;
  // With each effect that was reverted and left the active effects.
  engine::Event<AEffect&> e_onEffectRemove;

  // Keeps the table, makes a_sets the group (each set once), starts with no active or
  // waiting effects and activates the scene object. Effects still waiting are dropped.
  void BeginPlay(std::shared_ptr<const EffectsConfig> a_config, const std::vector<engine::Ref<AttributeSet>>& a_sets);
  // Empties the group and the active effects without reverting anything, and deactivates
  // the scene object.
  void EndPlay();

  // Add or remove one set of the group; nothing before BeginPlay.
  void AddNewSet(AttributeSet* a_set);
  void RemoveSetFromList(AttributeSet* a_removeMe);

  // Makes the effect of the id (from a copy of the table's definition) or of the given
  // definition itself, activates it at once and queues it for the next step. Nothing when no
  // effect can be made (an unknown or empty id, a kind without effects); before BeginPlay
  // the effect is dropped with an error.
  void ActivateEffect(const engine::Ref<engine::SceneObject>& a_instigator, std::string_view a_effectId);
  void ActivateEffect(const engine::Ref<engine::SceneObject>& a_instigator, std::shared_ptr<const EffectData> a_data);

  // The active effect of the id, or null (also for an empty id).
  std::shared_ptr<AEffect> GetEffect(std::string_view a_id) const;
  // Queues the active effect of the id for removal at the next step, after it has been
  // counted down once more; logs an error when no such effect is active.
  void RemoveEffectById(std::string_view a_id);

  // One step: add the waiting effects, count down the active ones, remove what is due.
  void Tick(float a_deltaTime);

  const std::vector<std::shared_ptr<AEffect>>& ActiveEffects() const { return m_effects; }
  std::vector<AttributeSet*> Sets() const;

 protected:
  void Update() override;

 private:
  // False, with an error, before BeginPlay.
  bool CanActivate(std::string_view a_what) const;
  void Queue(const engine::Ref<engine::SceneObject>& a_instigator, std::shared_ptr<AEffect> a_effect);

  bool m_begun = false;
  std::vector<engine::Ref<AttributeSet>> m_attribSets;
  std::vector<std::shared_ptr<AEffect>> m_effects;
  std::vector<std::shared_ptr<AEffect>> m_add;
  std::vector<std::shared_ptr<AEffect>> m_remove;
  std::shared_ptr<const EffectsConfig> m_config;
};

}  // namespace Ferrule
