/*
 * Ties a collider component to its body in the physics world and works out its shape in two forms.
 * Bounds gives a box in world space from the current transform, while ScaledShape gives the shape
 * in the body's frame, where position and rotation are left to the body. The component's life
 * cycle calls drive the body: created disabled, switched with the component, and released on
 * destruction.
 */
#include "platform/engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/physics/physics_world.h"

namespace engine {
namespace {

// Incremented before use, so serials start at 1 and follow construction order across all worlds.
std::uint64_t g_nextSerial = 0;

Vec2 AbsScale(const Transform& a_transform) {
  const Vec3 scale = a_transform.LossyScale();
  return {std::fabs(scale.x), std::fabs(scale.y)};
}

}  // namespace

// Points exactly on an edge count as inside.
bool Bounds2D::Contains(Vec2 a_point) const {
  const Vec2 lo = Min();
  const Vec2 hi = Max();
  return a_point.x >= lo.x && a_point.x <= hi.x && a_point.y >= lo.y && a_point.y <= hi.y;
}

Collider2D::Collider2D() : m_serial(++g_nextSerial) {}

Collider2D::~Collider2D() { ReleaseBody(); }

void Collider2D::OnCreate() {
  std::shared_ptr<PhysicsWorld> world = PhysicsWorld::Current();
  m_world = world;
  m_body = world->CreateBody(*this);
}

void Collider2D::OnEnable() {
  if (const auto world = m_world.lock()) world->SetEnabled(*this, true);
}

void Collider2D::OnDisable() {
  if (const auto world = m_world.lock()) world->SetEnabled(*this, false);
}

void Collider2D::OnDestroy() { ReleaseBody(); }

// Runs from both OnDestroy and the destructor. Resetting the world handle makes the second call
// harmless, and a world that has already ended is skipped.
void Collider2D::ReleaseBody() {
  if (const auto world = m_world.lock()) world->DestroyBody(*this);
  m_body = nullptr;
  m_fixture = nullptr;
  m_sweep.clear();
  m_world.reset();
}

// Transforms all four corners and takes their extremes, so rotation widens the box: a 1 by 1 box
// turned by 45 degrees has extents of about 0.707.
Bounds2D BoxCollider2D::Bounds() const {
  const Affine2 toWorld = GetTransform().LocalToWorld();
  const Vec2 half = m_size * 0.5f;
  Vec2 lo{INFINITY, INFINITY};
  Vec2 hi{-INFINITY, -INFINITY};
  for (const Vec2 corner : {Vec2{-half.x, -half.y}, Vec2{half.x, -half.y}, Vec2{half.x, half.y}, Vec2{-half.x, half.y}}) {
    const Vec2 p = toWorld.Apply(Offset() + corner);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

Collider2D::Shape BoxCollider2D::ScaledShape() const {
  const Vec2 scale = AbsScale(GetTransform());
  const Vec3 signedScale = GetTransform().LossyScale();
  Shape shape;
  // The centre keeps the sign of the scale so that a mirrored object mirrors its offset, while
  // sizes stay positive. With x scale -2, offset 1 and size 1 give centre -2 and half size 1.
  shape.center = {Offset().x * signedScale.x, Offset().y * signedScale.y};
  shape.halfSize = {std::fabs(m_size.x) * 0.5f * scale.x, std::fabs(m_size.y) * 0.5f * scale.y};
  return shape;
}

Bounds2D CircleCollider2D::Bounds() const {
  const Vec2 scale = AbsScale(GetTransform());
  // A circle stays a circle under uneven scale by taking the larger axis: radius 0.5 at scale (2,
  // -3) becomes 1.5.
  const float radius = std::fabs(m_radius) * std::max(scale.x, scale.y);
  return {GetTransform().LocalToWorld().Apply(Offset()), {radius, radius}};
}

Collider2D::Shape CircleCollider2D::ScaledShape() const {
  const Vec2 scale = AbsScale(GetTransform());
  const Vec3 signedScale = GetTransform().LossyScale();
  Shape shape;
  shape.circle = true;
  shape.center = {Offset().x * signedScale.x, Offset().y * signedScale.y};
  shape.radius = std::fabs(m_radius) * std::max(scale.x, scale.y);
  return shape;
}

}  // namespace engine
