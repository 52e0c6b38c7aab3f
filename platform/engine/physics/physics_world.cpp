/*
 * Mirrors scene transforms into Box2D sensor bodies, lets Box2D find the overlaps, and reports the
 * difference from the previous step to trigger listeners. Colliders register through CreateBody,
 * and Step then syncs and sweeps them, gathers the touching pairs and swaps them into m_touching
 * before any handler runs. Pairs are keyed by collider serials, not by fixtures, so fixtures can
 * be rebuilt without false enters or exits. Handlers run after the Box2D step has finished, when
 * bodies may again be created, disabled or destroyed.
 */
#include "platform/engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/physics/trigger_listener.h"

namespace engine {
namespace {

constexpr std::uintptr_t kPhysicsHook = 1;

// Box2D refuses shapes without area; tiny colliders are kept just above that.
constexpr float kMinHalfSize = 0.0005f;

b2Vec2 ToB2(Vec2 a_v) { return {a_v.x, a_v.y}; }

// Rotates counter-clockwise for positive angles. For a body turned by 90 degrees, a world way back
// of (-2, 0) rotated by -90 degrees becomes (0, 2) in the body's frame.
Vec2 Rotated(Vec2 a_v, float a_radians) {
  const float c = std::cos(a_radians);
  const float s = std::sin(a_radians);
  return {a_v.x * c - a_v.y * s, a_v.x * s + a_v.y * c};
}

b2Fixture* AddFixture(b2Body& a_body, const b2Shape& a_shape, Collider2D& a_owner) {
  b2FixtureDef def;
  def.shape = &a_shape;
  def.isSensor = true;  // overlaps only: objects are placed by their transforms
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&a_owner);
  return a_body.CreateFixture(&def);
}

// Walks up through the parents, so an object below one that waits for destruction counts as
// pending even if its own flag is not set.
bool PendingDestruction(const SceneObject& a_object) {
  for (const SceneObject* at = &a_object; at; at = at->Parent()) {
    if (at->IsDestroyPending()) return true;
  }
  return false;
}

bool CanReport(const Collider2D* a_collider) {
  return a_collider && a_collider->IsActiveAndEnabled() && !a_collider->IsDestroyPending() &&
         !PendingDestruction(a_collider->Owner());
}

}  // namespace

PhysicsWorld::PhysicsWorld(Runtime& a_runtime)
    : m_runtime(a_runtime), m_world(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))) {
  m_runtime.Phase(FramePhase::Physics).Add(this, kPhysicsHook, [this] { Step(); });
}

// The hook goes first so that the phase keeps no callback into a dead world. The Box2D world
// itself is freed after this body, with the members, and takes the remaining bodies with it.
PhysicsWorld::~PhysicsWorld() {
  m_runtime.Phase(FramePhase::Physics).Remove(this, kPhysicsHook);
  // Colliders that outlive the world (a runtime ending) must not touch freed bodies.
  for (Collider2D* collider : m_colliders) {
    collider->m_body = nullptr;
    collider->m_fixture = nullptr;
    collider->m_sweep.clear();
  }
}

std::shared_ptr<PhysicsWorld> PhysicsWorld::Current() {
  return Runtime::Current().Part<PhysicsWorld>().shared_from_this();
}

// Puts the lower serial first so that both argument orders give one key: 7 and 3 become (3, 7).
// minmax returns references to temporaries here, so the result must be converted to PairKey within
// this statement.
PhysicsWorld::PairKey PhysicsWorld::KeyOf(const Collider2D& a_a, const Collider2D& a_b) {
  return std::minmax(a_a.Serial(), a_b.Serial());
}

b2Body* PhysicsWorld::CreateBody(Collider2D& a_collider) {
  b2BodyDef def;
  // Dynamic so that every pair is tested (Box2D skips pairs of non-dynamic bodies); with
  // sensor fixtures and no gravity nothing moves them but their transforms.
  def.type = b2_dynamicBody;
  def.gravityScale = 0.0f;
  def.allowSleep = false;
  def.fixedRotation = true;
  // The body starts disabled and has no fixture yet; SetEnabled syncs it before switching it on.
  def.enabled = false;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&a_collider);
  b2Body* body = m_world->CreateBody(&def);
  m_colliders.push_back(&a_collider);
  return body;
}

void PhysicsWorld::DestroyBody(Collider2D& a_collider) {
  // Dropping the pairs first means that destruction leaves no exit to report at the next step.
  Forget(a_collider);
  std::erase(m_colliders, &a_collider);
  if (a_collider.m_body) m_world->DestroyBody(a_collider.m_body);
  a_collider.m_body = nullptr;
  a_collider.m_fixture = nullptr;
  a_collider.m_sweep.clear();
  a_collider.m_hasBuiltShape = false;
}

void PhysicsWorld::SetEnabled(Collider2D& a_collider, bool a_enabled) {
  if (!a_collider.m_body) return;
  if (a_enabled) {
    // Without this, a collider enabled again elsewhere would sweep across the whole way from its
    // old place.
    a_collider.m_hasLastPosition = false;
    Sync(a_collider);
  } else {
    Forget(a_collider);
  }
  a_collider.m_body->SetEnabled(a_enabled);
}

void PhysicsWorld::Sync(Collider2D& a_collider) {
  b2Body* body = a_collider.m_body;
  const Transform& transform = a_collider.GetTransform();
  const Vec2 position = transform.Position().XY();
  const float angle = transform.Rotation() * kDegToRad;
  body->SetTransform(ToB2(position), angle);

  Collider2D::Shape shape = a_collider.ScaledShape();
  shape.halfSize = {std::max(shape.halfSize.x, kMinHalfSize), std::max(shape.halfSize.y, kMinHalfSize)};
  shape.radius = std::max(shape.radius, kMinHalfSize);
  // Fixtures are rebuilt only when the scaled shape changes. The sizes are clamped before the
  // comparison because the stored shape is clamped too; otherwise a tiny collider would be rebuilt
  // at every step.
  if (!a_collider.m_hasBuiltShape || !(shape == a_collider.m_builtShape)) {
    if (a_collider.m_fixture) body->DestroyFixture(a_collider.m_fixture);
    if (shape.circle) {
      b2CircleShape circle;
      circle.m_p = ToB2(shape.center);
      circle.m_radius = shape.radius;
      a_collider.m_fixture = AddFixture(*body, circle, a_collider);
    } else {
      b2PolygonShape box;
      box.SetAsBox(shape.halfSize.x, shape.halfSize.y, ToB2(shape.center), 0.0f);
      a_collider.m_fixture = AddFixture(*body, box, a_collider);
    }
    a_collider.m_builtShape = shape;
    a_collider.m_hasBuiltShape = true;
  }
}

void PhysicsWorld::Step() {
  // 1. Place every enabled collider and sweep the fast ones.
  for (Collider2D* collider : m_colliders) {
    if (!collider->m_body || !collider->IsActiveAndEnabled()) continue;
    Sync(*collider);
    b2Body* body = collider->m_body;
    // Sweep fixtures last for one step; left in place, they would keep the collider touching
    // things it has already passed.
    for (b2Fixture* fixture : collider->m_sweep) body->DestroyFixture(fixture);
    collider->m_sweep.clear();

    const Vec2 position = collider->GetTransform().Position().XY();
    const Collider2D::Shape& shape = collider->m_builtShape;
    if (collider->m_hasLastPosition) {
      // For a box with half sizes (0.5, 0.25) the reach is 0.25, so a move of 0.3 is swept and one
      // of 0.2 is not.
      const float reach = shape.circle ? shape.radius : std::min(shape.halfSize.x, shape.halfSize.y);
      const Vec2 moved = position - collider->m_lastPosition;
      if (moved.Length() > reach) {
        // The way back to the previous place, in the body's own frame.
        const Vec2 back = Rotated(-moved, -body->GetAngle());
        // Together with the main fixture at the new place, the start circle and the band form a
        // capsule. The band's half width is the radius, at right angles to the path.
        if (shape.circle) {
          b2CircleShape start;
          start.m_p = ToB2(shape.center + back);
          start.m_radius = shape.radius;
          collider->m_sweep.push_back(AddFixture(*body, start, *collider));
          const Vec2 side = Vec2{-back.y, back.x}.Normalized() * shape.radius;
          const b2Vec2 band[4] = {ToB2(shape.center + side), ToB2(shape.center - side), ToB2(shape.center + back - side),
                                  ToB2(shape.center + back + side)};
          b2PolygonShape bandShape;
          bandShape.Set(band, 4);
          collider->m_sweep.push_back(AddFixture(*body, bandShape, *collider));
        } else {
          // The convex hull of the box at both ends covers the path. Eight points are also the
          // most a Box2D polygon accepts by default. Both ends use the current rotation and size.
          b2Vec2 corners[8];
          int n = 0;
          for (const Vec2 at : {shape.center, shape.center + back}) {
            for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
              corners[n++] = ToB2(at + Vec2{corner.x * shape.halfSize.x, corner.y * shape.halfSize.y});
            }
          }
          b2PolygonShape hull;
          hull.Set(corners, 8);
          collider->m_sweep.push_back(AddFixture(*body, hull, *collider));
        }
      }
    }
    collider->m_lastPosition = position;
    collider->m_hasLastPosition = true;
  }

  // 2. Find the overlapping pairs.
  const TimeState& clock = Runtime::Current().Clock();
  // One iteration each is enough, since sensors produce no collision response to solve; the call
  // is made to refresh the contacts.
  m_world->Step(static_cast<float>(clock.delta), 1, 1);
  std::map<PairKey, Pair> touching;
  for (b2Contact* contact = m_world->GetContactList(); contact; contact = contact->GetNext()) {
    // Box2D lists a contact as soon as the fixtures' bounding boxes overlap; IsTouching tells
    // whether the shapes really do.
    if (!contact->IsTouching() || !contact->IsEnabled()) continue;
    auto* a = reinterpret_cast<Collider2D*>(contact->GetFixtureA()->GetUserData().pointer);
    auto* b = reinterpret_cast<Collider2D*>(contact->GetFixtureB()->GetUserData().pointer);
    if (!a || !b || a == b || &a->Owner() == &b->Owner()) continue;
    if (!a->IsTrigger() && !b->IsTrigger()) continue;
    const PairKey key = KeyOf(*a, *b);
    // A swept collider has several fixtures, so one pair can show up in several contacts; only the
    // first is kept.
    if (m_ignored.contains(key) || touching.contains(key)) continue;
    if (b->Serial() < a->Serial()) std::swap(a, b);
    touching.emplace(key, Pair{Ref<Collider2D>(a), Ref<Collider2D>(b)});
  }

  // 3. Report the changes.
  std::vector<Pair> exits;
  std::vector<Pair> enters;
  // Both maps are ordered by key, so pair (1, 4) comes before (2, 3), and all exits are reported
  // before any enter. A pair that was touching and is now ignored is missing from the new map and
  // so counts as an exit.
  for (const auto& [key, pair] : m_touching) {
    if (!touching.contains(key)) exits.push_back(pair);
  }
  for (const auto& [key, pair] : touching) {
    if (!m_touching.contains(key)) enters.push_back(pair);
  }
  // Replaced before reporting, so AreTouching already gives the new state inside handlers. The
  // reports walk separate copies because a handler that disables a collider erases entries from
  // m_touching.
  m_touching = std::move(touching);
  for (const Pair& pair : exits) Report(pair, false);
  for (const Pair& pair : enters) Report(pair, true);
}

void PhysicsWorld::Report(const Pair& a_pair, bool a_enter) {
  // Both colliders must still count when the pair's report begins; after that the contact
  // has happened and each side hears of it while its own object can still listen.
  if (!CanReport(a_pair.first.Get()) || !CanReport(a_pair.second.Get())) return;
  const auto deliver = [&](const Ref<Collider2D>& a_self, const Ref<Collider2D>& a_other) {
    if (!CanReport(a_self.Get()) || !a_other) return;
    // Collected as weak handles first, since a handler may add or destroy components on this
    // object while the list is walked.
    std::vector<Ref<Component>> listeners;
    for (Component* component : a_self->Owner().Components()) {
      if (dynamic_cast<TriggerListener*>(component)) listeners.emplace_back(component);
    }
    for (const Ref<Component>& ref : listeners) {
      Component* component = ref.Get();
      if (!component || !component->IsActiveAndEnabled()) continue;
      // Checked again before each listener because the previous one may have disabled this
      // collider or destroyed the other. The other only has to exist; it may be disabled.
      if (!CanReport(a_self.Get()) || !a_other) return;
      auto* listener = dynamic_cast<TriggerListener*>(component);
      if (a_enter) {
        listener->OnTriggerEnter2D(*a_other.Get());
      } else {
        listener->OnTriggerExit2D(*a_other.Get());
      }
    }
  };
  deliver(a_pair.first, a_pair.second);
  deliver(a_pair.second, a_pair.first);
}

// Erases the pairs without reporting them. If the collider is enabled again and still overlaps,
// the next step reports a new enter.
void PhysicsWorld::Forget(const Collider2D& a_collider) {
  std::erase_if(m_touching, [&](const auto& a_entry) {
    return a_entry.first.first == a_collider.Serial() || a_entry.first.second == a_collider.Serial();
  });
}

// Takes effect at the next step. The keys are serials, which are not reused, so an entry left by a
// destroyed collider matches no later one, and an ignored pair stays ignored while a collider is
// disabled and enabled.
void PhysicsWorld::SetIgnored(const Collider2D& a_a, const Collider2D& a_b, bool a_ignore) {
  const PairKey key = KeyOf(a_a, a_b);
  if (a_ignore) {
    m_ignored.insert(key);
  } else {
    m_ignored.erase(key);
  }
}

bool PhysicsWorld::IsIgnored(const Collider2D& a_a, const Collider2D& a_b) const {
  return m_ignored.contains(KeyOf(a_a, a_b));
}

bool PhysicsWorld::AreTouching(const Collider2D& a_a, const Collider2D& a_b) const {
  return m_touching.contains(KeyOf(a_a, a_b));
}

// Null arguments, or the same collider twice, change nothing.
void Physics2D::IgnoreCollision(const Collider2D* a_a, const Collider2D* a_b, bool a_ignore) {
  if (!a_a || !a_b || a_a == a_b) return;
  PhysicsWorld::Current()->SetIgnored(*a_a, *a_b, a_ignore);
}

bool Physics2D::GetIgnoreCollision(const Collider2D* a_a, const Collider2D* a_b) {
  return a_a && a_b && PhysicsWorld::Current()->IsIgnored(*a_a, *a_b);
}

}  // namespace engine
