/*
 * Has the physics world ignore each pair of list entries, once, at creation.
 */
#include "framework/components/ignore_collisions_2d.h"

#include "platform/engine/physics/physics_world.h"

namespace Ferrule {

void IgnoreCollisions2D::OnCreate() {
  for (std::size_t i = 0; i < IgnoreUs.size(); ++i) {
    // Starting at i + 1 visits each pair once: three entries give 0-1, 0-2, 1-2.
    for (std::size_t j = i + 1; j < IgnoreUs.size(); ++j) {
      const engine::Collider2D* first = IgnoreUs[i].Get();
      const engine::Collider2D* second = IgnoreUs[j].Get();
      if (first && second) engine::Physics2D::IgnoreCollision(first, second);
    }
  }
}

}  // namespace Ferrule
