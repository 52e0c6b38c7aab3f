#pragma once
// Lifetime: ends its own scene object after a time of game time, counted from each time
// the component is enabled: the object goes back to its pool when pooled and is destroyed
// otherwise (ExtensionMethods::CustomDestroy). A lifetime of 0 or less never ends it.

#include "platform/engine/core/component.h"

namespace Ferrule {

class Lifetime : public engine::Component {
 public:
  float lifetime = -1.0f;  // seconds; 0 or less: never

  float Timer() const { return m_timer; }

 protected:
  void OnEnable() override { m_timer = 0.0f; }
  void Update() override;

 private:
  float m_timer = 0.0f;
};

}  // namespace Ferrule
