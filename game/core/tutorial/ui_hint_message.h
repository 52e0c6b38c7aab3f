#pragma once
// UIHintMessage: a tutorial message that types itself out, one character per tick, from an
// empty label each time it is enabled.

#include "framework/ticking/with_ticking_coroutine.h"
#include "platform/engine/core/ref.h"

namespace engine {
class Label;
}

namespace game {

class UIHintMessage : public Ferrule::WithTickingCoroutine {
 public:
  engine::Ref<engine::Label> m_message;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void TickRoutine() override;
};

}  // namespace game
