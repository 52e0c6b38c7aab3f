/*
 * Derives world placement from local values by climbing the parent chain recursively. Nothing is
 * cached, so a changed ancestor shows in the next read and the cost grows with depth. Points in xy
 * go through the 2D matrices, while z is only summed along the chain, untouched by scale or
 * rotation. The world setters convert into the parent's space and store local values.
 */
#include "platform/engine/core/transform.h"

#include "platform/engine/core/scene_object.h"

namespace engine {

Transform* Transform::Parent() const {
  SceneObject* parent = m_owner.Parent();
  return parent ? &parent->GetTransform() : nullptr;
}

Affine2 Transform::LocalMatrix() const {
  return Affine2::FromTRS(m_localPosition.XY(), m_localRotation, m_localScale.XY());
}

Affine2 Transform::LocalToWorld() const {
  const Transform* parent = Parent();
  return parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

Vec3 Transform::Position() const {
  const Transform* parent = Parent();
  if (!parent) return m_localPosition;
  const Vec2 xy = parent->LocalToWorld().Apply(m_localPosition.XY());
  return {xy, parent->Position().z + m_localPosition.z};
}

// Both branches store through SetLocalPosition, because it raises LayoutStamp for elements placed
// by a layout. Under a parent at world z 2, asking for z 5 stores 3.
void Transform::SetPosition(const Vec3& a_position) {
  const Transform* parent = Parent();
  if (!parent) {
    SetLocalPosition(a_position);
    return;
  }
  const Vec2 xy = parent->WorldToLocal().Apply(a_position.XY());
  SetLocalPosition({xy, a_position.z - parent->Position().z});
}

float Transform::Rotation() const {
  const Transform* parent = Parent();
  return parent ? parent->Rotation() + m_localRotation : m_localRotation;
}

void Transform::SetRotation(float a_degrees) {
  const Transform* parent = Parent();
  // Under a parent at 30 degrees, asking for 90 stores 60; angles are not wrapped.
  m_localRotation = parent ? a_degrees - parent->Rotation() : a_degrees;
}

Vec3 Transform::LossyScale() const {
  const Transform* parent = Parent();
  if (!parent) return m_localScale;
  const Vec3 p = parent->LossyScale();
  return {p.x * m_localScale.x, p.y * m_localScale.y, p.z * m_localScale.z};
}

Vec3 Transform::TransformPoint(const Vec3& a_local) const {
  return {LocalToWorld().Apply(a_local.XY()), Position().z + a_local.z};
}

Vec3 Transform::InverseTransformPoint(const Vec3& a_world) const {
  return {WorldToLocal().Apply(a_world.XY()), a_world.z - Position().z};
}

Vec2 Transform::Right() const { return LocalToWorld().ApplyVector({1.0f, 0.0f}).Normalized(); }

Vec2 Transform::Up() const { return LocalToWorld().ApplyVector({0.0f, 1.0f}).Normalized(); }

}  // namespace engine
