#pragma once
// HookHost: a component whose per-frame hooks a test fills in, to act at a chosen point of
// the frame (Update or LateUpdate) or to own routines and tasks.

#include <functional>

#include "platform/engine/core/component.h"

namespace engine::testing {

class HookHost : public Component {
 public:
  std::function<void()> onUpdate;
  std::function<void()> onLate;

 protected:
  void Update() override {
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override {
    if (onLate) onLate();
  }
};

}  // namespace engine::testing
