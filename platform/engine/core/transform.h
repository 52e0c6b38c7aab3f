#pragma once
// Transform: the placement of a scene object in 2D: local position (z kept for ordering),
// rotation about z in degrees and scale (a negative x flips), and the world values derived
// through the parent chain.

#include "platform/engine/core/layout_stamp.h"
#include "platform/engine/core/math.h"

namespace engine {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& a_owner) : m_owner(a_owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& Owner() const { return m_owner; }
  Transform* Parent() const;

  const Vec3& LocalPosition() const { return m_localPosition; }
  void SetLocalPosition(const Vec3& a_position) {
    if (m_shapesLayout && (a_position.x != m_localPosition.x || a_position.y != m_localPosition.y)) LayoutStamp::Raise();
    m_localPosition = a_position;
  }
  float LocalRotation() const { return m_localRotation; }
  void SetLocalRotation(float a_degrees) { m_localRotation = a_degrees; }
  const Vec3& LocalScale() const { return m_localScale; }
  void SetLocalScale(const Vec3& a_scale) { m_localScale = a_scale; }

  Vec3 Position() const;
  void SetPosition(const Vec3& a_position);
  float Rotation() const;
  void SetRotation(float a_degrees);
  // The product of the scales up the chain (exact without rotated non-uniform parents).
  Vec3 LossyScale() const;

  Affine2 LocalMatrix() const;
  Affine2 LocalToWorld() const;
  Affine2 WorldToLocal() const { return LocalToWorld().Inverse(); }
  Vec3 TransformPoint(const Vec3& a_local) const;
  Vec3 InverseTransformPoint(const Vec3& a_world) const;
  // World direction of the local x and y axes, unit length.
  Vec2 Right() const;
  Vec2 Up() const;

  // Set by layout groups on the elements they place: the next layout pass puts such an
  // element back, so its moves raise LayoutStamp. Other moves need no pass.
  void SetShapesLayout() { m_shapesLayout = true; }

 private:
  SceneObject& m_owner;
  Vec3 m_localPosition;
  float m_localRotation = 0.0f;
  Vec3 m_localScale = Vec3::One();
  bool m_shapesLayout = false;
};

}  // namespace engine
