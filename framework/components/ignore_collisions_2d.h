#pragma once
// IgnoreCollisions2D: when it comes into being, 2D physics stops reporting contacts between
// every two colliders of its list.

#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/physics/collider.h"

namespace Ferrule {

class IgnoreCollisions2D : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Collider2D>> IgnoreUs;

 protected:
  void OnCreate() override;
};

}  // namespace Ferrule
