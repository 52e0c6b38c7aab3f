#pragma once
// ApplyAttributeMFsOnTrigger2D: a trigger area that applies its float modifiers, in list
// order, to the attribute set of every object whose collider enters it (once per entry;
// staying inside applies nothing more). Objects without an attribute set are left alone.
//
// The area is a collider on this object; the collider follows the object's scale, which
// Init sets to the radius on all three axes. A listener of the set's events may change the
// list (Init again) while it is being applied: the entry in progress keeps the list it
// started with.

#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/physics/trigger_listener.h"
#include "framework/attributes/attribute_modifier.h"

namespace engine {
class Collider2D;
}

namespace Ferrule {

class ApplyAttributeMFsOnTrigger2D : public engine::Component, public engine::TriggerListener {
 public:
  // Scales this object to a_radius on all three axes and keeps a_mfs to apply.
  void Init(float a_radius, std::vector<AttributeModifier> a_mfs);
  void Init(float a_radius, const AttributeModifier& a_mf);

  const std::vector<AttributeModifier>& Modifiers() const { return m_mfs; }
  // The trigger area, as set up with the object; null when unset or destroyed.
  engine::Collider2D* MyCollider() const { return m_myCollider.Get(); }
  void SetMyCollider(engine::Collider2D* a_collider);

  void OnTriggerEnter2D(engine::Collider2D& a_other) override;

 private:
  engine::Ref<engine::Collider2D> m_myCollider;
  std::vector<AttributeModifier> m_mfs;
};

}  // namespace Ferrule
