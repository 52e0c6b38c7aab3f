/*
 * Applies a stored modifier list to the attribute set of an object that enters the trigger. Init
 * sets the area's size and the list; the trigger callback then finds the set on the entering
 * collider's owner and walks a private copy of the list.
 */
#include "framework/attributes/apply_attribute_mfs_on_trigger_2d.h"

#include <utility>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/physics/collider.h"
#include "framework/attributes/attribute_set.h"

namespace Ferrule {

void ApplyAttributeMFsOnTrigger2D::Init(float a_radius, std::vector<AttributeModifier> a_mfs) {
  GetTransform().SetLocalScale({a_radius, a_radius, a_radius});
  m_mfs = std::move(a_mfs);
}

void ApplyAttributeMFsOnTrigger2D::Init(float a_radius, const AttributeModifier& a_mf) {
  // Wraps the single modifier in a list of one, so both forms share the scaling and storing above.
  Init(a_radius, std::vector<AttributeModifier>{a_mf});
}

void ApplyAttributeMFsOnTrigger2D::SetMyCollider(engine::Collider2D* a_collider) { m_myCollider = a_collider; }

void ApplyAttributeMFsOnTrigger2D::OnTriggerEnter2D(engine::Collider2D& a_other) {
  if (m_mfs.empty()) return;
  const engine::Ref<AttributeSet> set = a_other.Owner().GetComponent<AttributeSet>();
  if (!set) return;
  // The set's listeners run inside each apply and may replace m_mfs or end the set.
  const std::vector<AttributeModifier> mfs = m_mfs;
  for (const AttributeModifier& mf : mfs) {
    // Looked up anew for each modifier, because the previous apply may have destroyed the set; the
    // rest of the list is then dropped.
    AttributeSet* target = set.Get();
    if (!target) return;
    target->ApplyAttributeModifier(mf);
  }
}

}  // namespace Ferrule
