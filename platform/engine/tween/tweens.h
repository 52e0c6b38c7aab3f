#pragma once
// Tweens: the functions that start tweens, and the kill switches.
//
// Rules:
// - Transform tweens are tied to the transform's object: they die quietly when it is
//   destroyed and Kill(transform) finds them. Start values are read when a tween begins
//   (after its delay), so a tween appended in a sequence starts where the one before ended.
// - Getter and setter tweens are tied to a_target when one is given (pass the component or
//   object the setter touches); the setter is never called once that target is destroyed.
//   Without a target the caller keeps the setter safe.
// - Every tween uses kDefaultEase unless told otherwise, except punches, whose shape
//   already settles: they run linearly.
// - Rotations tween the plain angle in degrees: from 10 to 350 turns through 340 degrees.
// - Widget and sprite tweens (colour and alpha of graphics and sprites, group alpha, slider
//   value) are tied to their widget: Kill(widget) finds them and they die quietly with it.
//   Anchored-position tweens are tied to the rect's object, as transform tweens are, so
//   Kill(transform) stops them with the scale tweens of the same element. A null widget
//   gives an inactive tween.
// Other values plug in with the getter and setter forms, for example a sound's volume:
//   Tweens::To(source, [source] { return source->Volume(); }, [source](float v) { source->SetVolume(v); }, 0, d);

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/engine/core/math.h"
#include "platform/engine/tween/path.h"
#include "platform/engine/tween/tween.h"

namespace engine {

class Graphic;
class Object;
class Slider;
class Transform;
class UiGroup;
class UiRect;
class WorldSprite;

class Tweens {
 public:
  static Tween Move(Transform& a_transform, const Vec3& a_to, float a_duration);
  static Tween LocalMove(Transform& a_transform, const Vec3& a_to, float a_duration);
  static Tween LocalMoveY(Transform& a_transform, float a_y, float a_duration);
  static Tween Scale(Transform& a_transform, const Vec3& a_to, float a_duration);
  static Tween Scale(Transform& a_transform, float a_uniform, float a_duration);
  // World and local rotation about z, in degrees.
  static Tween Rotate(Transform& a_transform, float a_degrees, float a_duration);
  static Tween LocalRotate(Transform& a_transform, float a_degrees, float a_duration);

  // Punches of the local scale or position by a_punch (see punch.h); they end where they began.
  static Tween PunchScale(Transform& a_transform, const Vec3& a_punch, float a_duration, int a_vibrato = 10,
                          float a_elasticity = 1.0f);
  static Tween PunchPosition(Transform& a_transform, const Vec3& a_punch, float a_duration, int a_vibrato = 10,
                             float a_elasticity = 1.0f);

  // Moves the world position along a path in the plane from where the object is when the
  // tween begins through a_waypoints (a first waypoint equal to that start is skipped);
  // z goes evenly from the start's to the last waypoint's.
  static Tween MovePath(Transform& a_transform, std::vector<Vec3> a_waypoints, float a_duration,
                        PathType a_type = PathType::CatmullRom, int a_resolution = 10);

  // Any value through a getter (read when the tween begins) and a setter.
  static Tween To(const Object* a_target, std::function<float()> a_get, std::function<void(float)> a_set, float a_to,
                  float a_duration);
  static Tween To(const Object* a_target, std::function<Vec2()> a_get, std::function<void(Vec2)> a_set, Vec2 a_to,
                  float a_duration);
  static Tween To(const Object* a_target, std::function<Vec3()> a_get, std::function<void(Vec3)> a_set, Vec3 a_to,
                  float a_duration);
  static Tween To(const Object* a_target, std::function<Color()> a_get, std::function<void(Color)> a_set, Color a_to,
                  float a_duration);
  // The alpha of a colour; the other channels stay as the getter gives them.
  static Tween Fade(const Object* a_target, std::function<Color()> a_get, std::function<void(Color)> a_set,
                    float a_alpha, float a_duration);

  // The colour of an image, a label or any other graphic (what SetColor sets), or its alpha
  // alone; the alpha tween leaves the other channels to whoever else sets them.
  static Tween ColorTo(Graphic* a_graphic, Color a_to, float a_duration);
  static Tween Fade(Graphic* a_graphic, float a_alpha, float a_duration);
  // The colour or alpha of a world sprite.
  static Tween ColorTo(WorldSprite* a_sprite, Color a_to, float a_duration);
  static Tween Fade(WorldSprite* a_sprite, float a_alpha, float a_duration);
  // The alpha of a group and everything under it.
  static Tween Fade(UiGroup* a_group, float a_alpha, float a_duration);
  // The anchored position of an element.
  static Tween AnchorPos(UiRect* a_rect, Vec2 a_to, float a_duration);
  // A slider's value through SetValue: it stays in the slider's range and each step raises
  // the slider's change event.
  static Tween Value(Slider* a_slider, float a_to, float a_duration);

  // A callback after a_delay seconds (a tween without a value).
  static Tween DelayedCall(float a_delay, std::function<void()> a_callback);
  static Sequence NewSequence();

  // Kills the top-level tweens tied to the target (tweens inside sequences stay with their
  // sequence); returns how many.
  static int Kill(const Object* a_target, bool a_complete = false);
  static int Kill(const Transform& a_transform, bool a_complete = false);
  static int KillAll(bool a_complete = false);
  static bool IsTweening(const Object* a_target);
  static bool IsTweening(const Transform& a_transform);
  static std::size_t ActiveCount();
};

}  // namespace engine
