#pragma once
// PhysicsWorld: the 2D contact world of one runtime (a Runtime part, Box2D inside),
// stepped in the runtime's Physics frame phase, after input and before scripts update, so
// it sees the objects where the previous frame's scripts and routines placed them. It ends
// with the runtime, after every object has ended.
//
// Each step:
// 1. Every enabled collider takes its object's current placement. A collider that moved
//    further than its own smallest half size since the previous step is swept: the space it
//    crossed counts as its shape for this step, so a fast projectile cannot jump over a unit
//    between two frames. A collider enabled since the previous step has no previous place
//    and is not swept (a pooled object placed anew does not sweep from where it was).
// 2. Overlaps are found. A pair counts when at least one collider is a trigger, the two are
//    on different objects and the pair is not ignored.
// 3. A pair that starts overlapping is reported once: enter to the listening components of
//    the first collider's object (with the other collider), then of the second's. A pair that
//    stops overlapping while both stay enabled is reported as exit the same way. Pairs go in
//    creation order of their colliders.
// A pair is reported only when both colliders still count as it comes up: one disabled,
// destroyed (or waiting for destruction) during an earlier report takes part in no further
// pairs. Within a pair both sides hear of the contact, each while its own collider counts,
// even when the first side's handler disabled the other (a projectile that returns to its
// pool on the hit still hands its damage to the unit). Reports go to live components that
// derive from TriggerListener.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "platform/engine/core/ref.h"

class b2World;
class b2Body;

namespace engine {

class Collider2D;
class Runtime;

// Colliders hold the world weakly (shared_from_this), so one that outlives it touches nothing.
class PhysicsWorld : public std::enable_shared_from_this<PhysicsWorld> {
 public:
  explicit PhysicsWorld(Runtime& a_runtime);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The world of the current runtime, made on first use; it ends with the runtime.
  static std::shared_ptr<PhysicsWorld> Current();

  void Step();

  void SetIgnored(const Collider2D& a_a, const Collider2D& a_b, bool a_ignore);
  bool IsIgnored(const Collider2D& a_a, const Collider2D& a_b) const;
  // Whether the two were overlapping at the last step.
  bool AreTouching(const Collider2D& a_a, const Collider2D& a_b) const;

  // Engine internals for colliders.
  b2Body* CreateBody(Collider2D& a_collider);
  void DestroyBody(Collider2D& a_collider);
  void SetEnabled(Collider2D& a_collider, bool a_enabled);
  std::uint64_t NextSerial() { return ++m_serial; }

 private:
  using PairKey = std::pair<std::uint64_t, std::uint64_t>;
  struct Pair {
    Ref<Collider2D> first;
    Ref<Collider2D> second;
  };
  static PairKey KeyOf(const Collider2D& a_a, const Collider2D& a_b);
  void Sync(Collider2D& a_collider);
  void Forget(const Collider2D& a_collider);
  void Report(const Pair& a_pair, bool a_enter);

  Runtime& m_runtime;
  std::unique_ptr<b2World> m_world;
  std::vector<Collider2D*> m_colliders;
  std::map<PairKey, Pair> m_touching;
  std::set<PairKey> m_ignored;
  std::uint64_t m_serial = 0;
};

// Shorthands of the current world.
class Physics2D {
 public:
  // Stops (or with false, resumes) reports between two colliders.
  static void IgnoreCollision(const Collider2D* a_a, const Collider2D* a_b, bool a_ignore = true);
  static bool GetIgnoreCollision(const Collider2D* a_a, const Collider2D* a_b);
};

}  // namespace engine
