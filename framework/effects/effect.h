#pragma once
// AEffect: one effect made from a definition, owned by the EffectsController it was given
// to. The base behaviour is a plain timed effect that changes nothing: derived kinds apply
// modifiers when added and revert them when removed, or spawn objects when activated.
//
// Life of an effect: Activate once when it is made; OnAdd and OnRemove once for each
// attribute set of its controller's group; Tick once a step while it is active.

#include <memory>
#include <string>

#include "framework/effects/effect_data.h"
#include "platform/engine/core/ref.h"

namespace engine {
class SceneObject;
}

namespace Ferrule {

class AttributeSet;

class AEffect {
 public:
  // Holds a_data itself (not a copy); a missing definition reads as the empty one.
  explicit AEffect(std::shared_ptr<const EffectData> a_data);
  virtual ~AEffect() = default;
  AEffect(const AEffect&) = delete;
  AEffect& operator=(const AEffect&) = delete;

  // Seconds left while active; 0 at creation.
  float RemainedDuration() const { return m_remainedDuration; }
  void SetRemainedDuration(float a_seconds) { m_remainedDuration = a_seconds; }
  float Duration() const { return m_data->duration; }
  bool HasDuration() const { return Duration() > 0.0f; }
  const std::string& Id() const { return m_data->id; }
  const EffectData& Data() const { return *m_data; }

  // When the effect is made, before it waits to be added. Nothing by default.
  virtual void Activate(const engine::Ref<engine::SceneObject>& a_instigator);
  // Starts the full duration.
  virtual void OnAdd(AttributeSet& a_unit);
  virtual void AddDuration(float a_delta) { m_remainedDuration += a_delta; }
  // Counts down only while time is left.
  virtual void Tick(float a_deltaTime);
  // Nothing by default.
  virtual void OnRemove(AttributeSet& a_unit);

 protected:
  float m_remainedDuration = 0.0f;
  std::shared_ptr<const EffectData> m_data;
};

}  // namespace Ferrule
