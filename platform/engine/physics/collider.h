#pragma once
// Collider2D: a box or circle on a scene object for trigger contacts. The collider follows
// its object's transform (position, z rotation, scale) at each physics step; nothing pushes
// objects apart. Contacts are reported when at least one of the two colliders is a trigger;
// see physics_world.h for when and to whom.
//
// The collider counts as enabled while the component is live (enabled, on an active object).
// Disabling it or its object ends its contacts without exit reports.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/core/math.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;

// An axis-aligned box in world units.
struct Bounds2D {
  Vec2 center;
  Vec2 extents;  // half the size
  Vec2 Min() const { return center - extents; }
  Vec2 Max() const { return center + extents; }
  bool Contains(Vec2 a_point) const;
};

class Collider2D : public Component {
 public:
  ~Collider2D() override;

  bool IsTrigger() const { return m_trigger; }
  void SetTrigger(bool a_trigger) { m_trigger = a_trigger; }
  // Centre of the shape in the object's local units.
  Vec2 Offset() const { return m_offset; }
  void SetOffset(Vec2 a_offset) { m_offset = a_offset; }
  // The world box around the shape as placed now.
  virtual Bounds2D Bounds() const = 0;
  // Creation order; contacts are reported in this order.
  std::uint64_t Serial() const { return m_serial; }

 protected:
  Collider2D();
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The shape in the body's frame (object position and rotation), with the object's scale
  // applied.
  struct Shape {
    bool circle = false;
    Vec2 center;
    Vec2 halfSize;  // box
    float radius = 0.0f;
    bool operator==(const Shape&) const = default;
  };
  virtual Shape ScaledShape() const = 0;

 private:
  friend class PhysicsWorld;
  void ReleaseBody();

  bool m_trigger = true;
  Vec2 m_offset;
  std::uint64_t m_serial = 0;
  std::weak_ptr<PhysicsWorld> m_world;
  b2Body* m_body = nullptr;
  b2Fixture* m_fixture = nullptr;
  std::vector<b2Fixture*> m_sweep;
  Shape m_builtShape;
  bool m_hasBuiltShape = false;
  bool m_hasLastPosition = false;  // set once a step has seen the collider enabled
  Vec2 m_lastPosition;
};

class BoxCollider2D : public Collider2D {
 public:
  // Size in the object's local units.
  Vec2 Size() const { return m_size; }
  void SetSize(Vec2 a_size) { m_size = a_size; }
  Bounds2D Bounds() const override;

 protected:
  Shape ScaledShape() const override;

 private:
  Vec2 m_size{1.0f, 1.0f};
};

class CircleCollider2D : public Collider2D {
 public:
  float Radius() const { return m_radius; }
  void SetRadius(float a_radius) { m_radius = a_radius; }
  Bounds2D Bounds() const override;

 protected:
  Shape ScaledShape() const override;

 private:
  float m_radius = 0.5f;
};

}  // namespace engine
