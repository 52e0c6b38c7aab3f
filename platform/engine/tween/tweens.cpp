/*
 * Builds leaf tweens and sequences and hands them to the current TweenManager. A value tween is a
 * pair of closures: begin stores the start value, and apply writes the value for a progress a_t.
 * They share that start through a shared_ptr, so begin has to run first for the blend to leave
 * from the right place. Transform tweens come from StartTransform or StartPunch and getter and
 * setter tweens from StartValue, and these helpers all register their node through Start. Kills
 * and queries turn an object into its id and ask the manager.
 */
#include "platform/engine/tween/tweens.h"

#include <memory>
#include <utility>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/tween/punch.h"
#include "platform/engine/tween/tween_manager.h"

namespace engine {
namespace {

// One name for every value type lets the templates below blend without knowing which they hold.
// The float form does not clamp: Mix(10, 350, 0.5) gives 180, and an a_t of 1.1 gives 384, past
// the target.
float Mix(float a_from, float a_to, float a_t) { return a_from + (a_to - a_from) * a_t; }
Vec2 Mix(Vec2 a_from, Vec2 a_to, float a_t) { return Vec2::Lerp(a_from, a_to, a_t); }
Vec3 Mix(const Vec3& a_from, const Vec3& a_to, float a_t) { return Vec3::Lerp(a_from, a_to, a_t); }
Color Mix(const Color& a_from, const Color& a_to, float a_t) { return Color::Lerp(a_from, a_to, a_t); }

Tween Start(const Object* a_target, float a_duration, std::function<void()> a_begin, std::function<void(float)> a_apply) {
  auto node = std::make_shared<LeafTween>();
  // Zero, negative and NaN durations all fail the comparison and become 0, so the node never holds
  // a negative length.
  node->duration = a_duration > 0.0f ? a_duration : 0.0f;
  // The node keeps the target's id, not its pointer. A tween without a target carries the default
  // id.
  node->target = a_target ? a_target->Id() : ObjectId{};
  node->begin = std::move(a_begin);
  node->apply = std::move(a_apply);
  // The node is registered before the caller gets its handle; both refer to the same node, so
  // SetEase or SetDelay on the returned Tween changes the tween the manager already holds.
  TweenManager::Current().Add(node);
  return Tween(node);
}

template <class V>
Tween StartValue(const Object* a_target, std::function<V()> a_get, std::function<void(V)> a_set, V a_to, float a_duration) {
  // Begin and apply are separate closures that outlive this call, so the start value lives on the
  // heap and both own it. It is value-initialized, which is what apply blends from when there is
  // no getter.
  auto from = std::make_shared<V>();
  auto begin = [from, get = std::move(a_get)] {
    if (get) *from = get();
  };
  auto apply = [from, set = std::move(a_set), a_to](float a_t) {
    if (set) set(Mix(*from, a_to, a_t));
  };
  return Start(a_target, a_duration, std::move(begin), std::move(apply));
}

// A tween of one transform value: read when it begins, written on every step, never once
// the object is gone.
template <class V, class Get, class Set>
Tween StartTransform(Transform& a_transform, V a_to, float a_duration, Get a_get, Set a_set) {
  // Hold a handle to the owner instead of a_transform, whose reference would dangle once the
  // object is destroyed. Both closures ask the handle again on every call.
  Ref<SceneObject> object(&a_transform.Owner());
  auto from = std::make_shared<V>();
  auto begin = [object, from, a_get] {
    if (SceneObject* o = object.Get()) *from = a_get(o->GetTransform());
  };
  auto apply = [object, from, a_to, a_set](float a_t) {
    if (SceneObject* o = object.Get()) a_set(o->GetTransform(), Mix(*from, a_to, a_t));
  };
  // The owner becomes the target, which is how Kill and IsTweening on a transform find this tween.
  return Start(object.Get(), a_duration, std::move(begin), std::move(apply));
}

// Adds an offset to the start value instead of blending toward an end. Each step computes start +
// a_punch * shape from the stored start, so offsets do not pile up: from 1 with a punch of 0.5, a
// shape value of 0.4 writes 1.2 whatever the previous step wrote.
template <class Get, class Set>
Tween StartPunch(Transform& a_transform, const Vec3& a_punch, float a_duration, int a_vibrato, float a_elasticity, Get a_get,
                 Set a_set) {
  Ref<SceneObject> object(&a_transform.Owner());
  auto from = std::make_shared<Vec3>();
  auto begin = [object, from, a_get] {
    if (SceneObject* o = object.Get()) *from = a_get(o->GetTransform());
  };
  auto apply = [object, from, a_punch, a_vibrato, a_elasticity, a_set](float a_t) {
    if (SceneObject* o = object.Get()) a_set(o->GetTransform(), *from + a_punch * PunchShape(a_t, a_vibrato, a_elasticity));
  };
  Tween tween = Start(object.Get(), a_duration, std::move(begin), std::move(apply));
  // Replaces the ease the node came with; a caller can still choose another through the returned
  // handle.
  tween.SetEase(Ease::Linear);
  return tween;
}

}  // namespace

Tween Tweens::Move(Transform& a_transform, const Vec3& a_to, float a_duration) {
  return StartTransform(a_transform, a_to, a_duration, [](Transform& t) { return t.Position(); },
                        [](Transform& t, const Vec3& v) { t.SetPosition(v); });
}

Tween Tweens::LocalMove(Transform& a_transform, const Vec3& a_to, float a_duration) {
  return StartTransform(a_transform, a_to, a_duration, [](Transform& t) { return t.LocalPosition(); },
                        [](Transform& t, const Vec3& v) { t.SetLocalPosition(v); });
}

Tween Tweens::LocalMoveY(Transform& a_transform, float a_y, float a_duration) {
  return StartTransform(a_transform, a_y, a_duration, [](Transform& t) { return t.LocalPosition().y; },
                        [](Transform& t, float y) {
                          // Read the whole position again on each step and replace y alone, so
                          // that x and z changes made by other code during the tween survive.
                          Vec3 p = t.LocalPosition();
                          p.y = y;
                          t.SetLocalPosition(p);
                        });
}

Tween Tweens::Scale(Transform& a_transform, const Vec3& a_to, float a_duration) {
  return StartTransform(a_transform, a_to, a_duration, [](Transform& t) { return t.LocalScale(); },
                        [](Transform& t, const Vec3& v) { t.SetLocalScale(v); });
}

Tween Tweens::Scale(Transform& a_transform, float a_uniform, float a_duration) {
  // All three axes are tweened, z included: 2 heads for {2, 2, 2}.
  return Scale(a_transform, Vec3{a_uniform, a_uniform, a_uniform}, a_duration);
}

Tween Tweens::Rotate(Transform& a_transform, float a_degrees, float a_duration) {
  return StartTransform(a_transform, a_degrees, a_duration, [](Transform& t) { return t.Rotation(); },
                        [](Transform& t, float d) { t.SetRotation(d); });
}

Tween Tweens::LocalRotate(Transform& a_transform, float a_degrees, float a_duration) {
  return StartTransform(a_transform, a_degrees, a_duration, [](Transform& t) { return t.LocalRotation(); },
                        [](Transform& t, float d) { t.SetLocalRotation(d); });
}

Tween Tweens::PunchScale(Transform& a_transform, const Vec3& a_punch, float a_duration, int a_vibrato, float a_elasticity) {
  return StartPunch(a_transform, a_punch, a_duration, a_vibrato, a_elasticity, [](Transform& t) { return t.LocalScale(); },
                    [](Transform& t, const Vec3& v) { t.SetLocalScale(v); });
}

Tween Tweens::PunchPosition(Transform& a_transform, const Vec3& a_punch, float a_duration, int a_vibrato, float a_elasticity) {
  return StartPunch(a_transform, a_punch, a_duration, a_vibrato, a_elasticity,
                    [](Transform& t) { return t.LocalPosition(); }, [](Transform& t, const Vec3& v) { t.SetLocalPosition(v); });
}

Tween Tweens::MovePath(Transform& a_transform, std::vector<Vec3> a_waypoints, float a_duration, PathType a_type,
                       int a_resolution) {
  Ref<SceneObject> object(&a_transform.Owner());
  // Shared by begin and apply. The path stays null until begin has found the object, and apply
  // relies on that to know whether there is anything to follow.
  struct State {
    std::vector<Vec3> waypoints;
    std::unique_ptr<Path2D> path;
    float fromZ = 0.0f;
    float toZ = 0.0f;
  };
  auto state = std::make_shared<State>();
  state->waypoints = std::move(a_waypoints);
  auto begin = [object, state, a_type, a_resolution] {
    SceneObject* o = object.Get();
    if (!o) return;
    const Vec3 start = o->GetTransform().Position();
    // The start is read here and not in MovePath itself, so after a delay or inside a sequence the
    // path leaves from where the object is by then.
    std::vector<Vec2> points{start.XY()};
    for (std::size_t i = 0; i < state->waypoints.size(); ++i) {
      // Only the first waypoint is compared, and only in x and y, so the start is not entered
      // twice: from (0, 0), waypoints (0, 0) and (5, 0) give the points (0, 0) and (5, 0). Later
      // repeats are kept.
      if (i == 0 && state->waypoints[i].XY() == start.XY()) continue;
      points.push_back(state->waypoints[i].XY());
    }
    state->fromZ = start.z;
    // Taken from the full waypoint list, so a waypoint skipped above still sets the final z when
    // it is the last one. Without waypoints z stays put.
    state->toZ = state->waypoints.empty() ? start.z : state->waypoints.back().z;
    state->path = std::make_unique<Path2D>(points, a_type, a_resolution);
  };
  auto apply = [object, state](float a_t) {
    SceneObject* o = object.Get();
    if (!o || !state->path) return;
    // Path2D covers only x and y, so z is blended apart with the same a_t: from 2 to 6, an a_t of
    // 0.25 gives 3. The z of waypoints before the last has no effect.
    o->GetTransform().SetPosition({state->path->At(a_t), Mix(state->fromZ, state->toZ, a_t)});
  };
  return Start(object.Get(), a_duration, std::move(begin), std::move(apply));
}

Tween Tweens::To(const Object* a_target, std::function<float()> a_get, std::function<void(float)> a_set, float a_to,
                 float a_duration) {
  return StartValue<float>(a_target, std::move(a_get), std::move(a_set), a_to, a_duration);
}

Tween Tweens::To(const Object* a_target, std::function<Vec2()> a_get, std::function<void(Vec2)> a_set, Vec2 a_to,
                 float a_duration) {
  return StartValue<Vec2>(a_target, std::move(a_get), std::move(a_set), a_to, a_duration);
}

Tween Tweens::To(const Object* a_target, std::function<Vec3()> a_get, std::function<void(Vec3)> a_set, Vec3 a_to,
                 float a_duration) {
  return StartValue<Vec3>(a_target, std::move(a_get), std::move(a_set), a_to, a_duration);
}

Tween Tweens::To(const Object* a_target, std::function<Color()> a_get, std::function<void(Color)> a_set, Color a_to,
                 float a_duration) {
  return StartValue<Color>(a_target, std::move(a_get), std::move(a_set), a_to, a_duration);
}

Tween Tweens::Fade(const Object* a_target, std::function<Color()> a_get, std::function<void(Color)> a_set, float a_alpha,
                   float a_duration) {
  auto from = std::make_shared<float>(0.0f);
  // The getter is copied, not moved, because apply needs it as well.
  auto begin = [from, a_get] {
    if (a_get) *from = a_get().a;
  };
  auto apply = [from, a_get, a_set, a_alpha](float a_t) {
    if (!a_get || !a_set) return;
    // Only the alpha is blended from the stored start. The colour is fetched afresh on each step,
    // so a tint set by other code while the fade runs is kept; from 1 to 0, an a_t of 0.25 writes
    // an alpha of 0.75.
    a_set(a_get().WithAlpha(Mix(*from, a_alpha, a_t)));
  };
  return Start(a_target, a_duration, std::move(begin), std::move(apply));
}

Tween Tweens::DelayedCall(float a_delay, std::function<void()> a_callback) {
  // A tween of no length and no closures: all the waiting is in the delay, and completion runs the
  // callback. It has no target, so the callback must itself guard any object it uses.
  Tween tween = Start(nullptr, 0.0f, nullptr, nullptr);
  tween.SetDelay(a_delay).OnComplete(std::move(a_callback));
  return tween;
}

Sequence Tweens::NewSequence() {
  auto node = std::make_shared<SequenceNode>();
  // The children have eases of their own; an ease on the sequence as well would bend their timing
  // a second time.
  node->ease = Ease::Linear;
  TweenManager::Current().Add(node);
  return Sequence(node);
}

int Tweens::Kill(const Object* a_target, bool a_complete) {
  // Null is answered here and never looked up, so a null target does not reach the tweens that
  // were started without one.
  return a_target ? TweenManager::Current().Kill(a_target->Id(), a_complete) : 0;
}

// Goes by the owning object, so it stops every kind of tween tied to that object, not just those
// that change the transform.
int Tweens::Kill(const Transform& a_transform, bool a_complete) { return Kill(&a_transform.Owner(), a_complete); }

int Tweens::KillAll(bool a_complete) { return TweenManager::Current().KillAll(a_complete); }

bool Tweens::IsTweening(const Object* a_target) {
  return a_target && TweenManager::Current().IsTweening(a_target->Id());
}

bool Tweens::IsTweening(const Transform& a_transform) { return IsTweening(&a_transform.Owner()); }

std::size_t Tweens::ActiveCount() { return TweenManager::Current().ActiveCount(); }

}  // namespace engine
