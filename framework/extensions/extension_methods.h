#pragma once
// ExtensionMethods: the framework's small operations on scene objects, sprites, lists, texts
// and dates, called throughout the game. Missing, empty or out-of-range inputs give empty
// results, never a failure: null for pointers, 0 for numbers, a default record otherwise
// (an all-zero colour for colours). The geometric operations forward to Geometry and
// PointSampling; random draws come from the RandomSource handed in (the program's by default).
//
// Scene objects are passed as handles, so a destroyed object reads as missing.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/core/random_source.h"
#include "framework/geometry/bounds.h"
#include "framework/items/item.h"
#include "framework/utils/curves.h"
#include "platform/engine/clock/date_time.h"
#include "platform/engine/core/math.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/routines/routine.h"
#include "platform/engine/tween/tween.h"

namespace engine {
class Camera;
class Image;
}  // namespace engine

namespace Ferrule {

// The empty value of a type: T{}, except colours, whose empty value is (0, 0, 0, 0).
template <class T>
T EmptyValueOf() {
  if constexpr (std::is_same_v<T, engine::Color>) {
    return engine::Color::Clear();
  } else {
    return T{};
  }
}

class ExtensionMethods {
 public:
  // ---- Scene objects and assets ----

  // Back to its pool when it carries a PoolObject with an id of 0 or more and a tag; else
  // destroyed. Nothing for a dead object.
  static void CustomDestroy(const engine::Ref<engine::SceneObject>& a_object);
  // Loads the sprite at a_address into the image on a later frame. When the load completes
  // the image gets the sprite if it is still alive; a failed load changes nothing, and a
  // sprite whose image is gone is released at once. Nothing for a dead image or an empty
  // address.
  static void LoadSpriteAsync(const engine::Ref<engine::Image>& a_image, std::string_view a_address);
  // A routine (start it on a component) that loads the sprite and shows it in the image when
  // the load succeeded and the image is still alive.
  static engine::Routine LoadSprite(engine::Ref<engine::Image> a_image, std::string a_address);
  // The standard short punch of a widget's scale by (c, c, c): one swing, elasticity 1.
  // An inactive handle for a dead object.
  static engine::Tween DODefaultPunchScale(const engine::Ref<engine::SceneObject>& a_object,
                                           float a_punchScaleCoef = 0.25f, float a_dur = 0.25f);
  // The first object named exactly a_name in the subtree of a_root, itself included, depth
  // first; null for an empty name, a dead root or no match.
  static engine::SceneObject* FindTransformByName(const engine::Ref<engine::SceneObject>& a_root,
                                                  std::string_view a_name);
  template <class T>
  static T* FindTransformByNameAndGetComponent(const engine::Ref<engine::SceneObject>& a_root, std::string_view a_name) {
    engine::SceneObject* found = FindTransformByName(a_root, a_name);
    return found ? found->GetComponent<T>() : nullptr;
  }
  // The first direct child named exactly a_name; a_parent itself when none matches (null
  // when it is dead).
  static engine::SceneObject* GetTransformInChildByName(const engine::Ref<engine::SceneObject>& a_parent,
                                                        std::string_view a_name);
  // A world point as a position relative to the centre of a canvas of a_canvasSize, through
  // the main camera's viewport; the centre (0, 0) without a main camera.
  static engine::Vec2 WorldToCanvasCoords(const engine::Vec3& a_position, engine::Vec2 a_canvasSize);

  // ---- Lists ----

  // A new list of copies of each element (elements held by shared pointer are copied too,
  // null staying null); none for a missing list.
  template <class T>
  static std::optional<std::vector<T>> CopyList(const std::vector<T>* a_src);
  template <class T>
  static std::optional<std::vector<T>> CopyListSimple(const std::vector<T>* a_src) {
    if (!a_src) return std::nullopt;
    return *a_src;
  }
  // The element at a_index, or the empty value for a missing list or an index outside it.
  template <class C>
  static auto GetSafe(const C* a_list, int a_index) -> std::remove_cvref_t<decltype((*a_list)[0])>;
  template <class C>
  static auto GetSafe(const C& a_list, int a_index) -> std::remove_cvref_t<decltype(a_list[0])> {
    return GetSafe(&a_list, a_index);
  }
  template <class C>
  static bool IsNullOrEmpty(const C* a_list) {
    return !a_list || std::empty(*a_list);
  }
  // A member at a uniformly random position in the container's own order (lists, arrays
  // and sets alike), or the empty value for a missing or empty container.
  template <class C>
  static auto Random(const C* a_from, RandomSource& a_random = RandomSource::Default())
      -> std::remove_cvref_t<decltype(*std::begin(*a_from))>;
  template <class C>
  static auto Random(const C& a_from, RandomSource& a_random = RandomSource::Default()) {
    return Random(&a_from, a_random);
  }
  // Fisher–Yates in place; a missing list or one of fewer than two elements draws nothing.
  template <class T>
  static void Shuffle(std::vector<T>* a_list, RandomSource& a_random = RandomSource::Default());
  // Distinct integers of [a_min, a_max): empty when the range is empty or smaller than
  // a_amount; the whole range in order when a_amount equals its size; otherwise up to 100
  // draws, keeping each new value, stopping once a_amount values are held (after the first
  // draw when a_amount is below 1).
  static std::vector<int> RndNums(int a_min, int a_max, int a_amount, RandomSource& a_random = RandomSource::Default());
  // The first item with the same type and id as a_other; null when none or when either is missing.
  static const Item* GetFirstWithTypeUID(const std::vector<Item>* a_list, const Item* a_other);
  // Both present, equal non-empty types and equal non-empty ids; amounts play no part.
  static bool TypeUIDEqual(const Item* a_first, const Item* a_second);

  // ---- Texts, numbers and dates ----

  static bool NotNulAndEmpty(std::string_view a_text) { return !a_text.empty(); }
  // Every "\n", "\r" and blank removed (tabs stay).
  static std::string RemoveNewLinesAndSpaces(std::string_view a_text);
  // The text without line breaks and blanks, split at a_delimiter, without empty pieces;
  // none for an empty text.
  static std::optional<std::vector<std::string>> AsList(std::string_view a_text, char a_delimiter = ',');
  // Commas read as decimal points; the text is a plain decimal number (blanks around it, a
  // sign, a point and an exponent allowed; no group separators, no infinities or NaN, and
  // nothing beyond the float range). o_value is 0 unless the text reads.
  static bool TryParseFloat(std::string_view a_text, float& o_value);
  // "a|b|c" read like TryParseFloat; none when a piece does not read or there are fewer
  // than three pieces. Pieces after the third are ignored.
  static std::optional<QuadraticFunction> AsQuadraticFunction(std::string_view a_values);
  // ⌊value · 100⌋ in single precision as decimal text, with "%" when a_addSymbol: 0.29 gives
  // 29%. NaN gives 0 and the infinities the 32-bit limits.
  static std::string ToPercent(float a_value, bool a_addSymbol = true);
  // The short form of a number's decimal digits: 1234 gives "1.23 K", 1234567 "1.2 M";
  // "-1" for an empty text.
  static std::string GetBigNumWithPrefix(std::string_view a_digits, bool a_useSpace = true);
  // The next a_aim strictly after the date, at the same time of day.
  static engine::DateTime NextDayOfTheWeek(const engine::DateTime& a_date, engine::Weekday a_aim);

  // ---- Geometry (see Geometry and PointSampling) ----

  // False without a camera.
  static bool IsOnScreen(const engine::Camera* a_camera, const engine::Vec3& a_world, float a_widthOffset = 0.0f,
                         float a_heightOffset = 0.0f);
  static engine::Vec2 Rotate(engine::Vec2 a_vector, float a_degrees);
  static float Angle(engine::Vec2 a_vector);
  static int RandomNear(int a_value, int a_delta, RandomSource& a_random = RandomSource::Default());
  static engine::Vec3 NearInCircleRadius(const engine::Vec3& a_initial, float a_radius,
                                         RandomSource& a_random = RandomSource::Default());
  static engine::Vec2 RandomPointInsideCollider(const ColliderBounds& a_collider,
                                                RandomSource& a_random = RandomSource::Default());
  static engine::Vec2 RandomPointInBoundsXY(const Bounds& a_bounds, RandomSource& a_random = RandomSource::Default());
  static std::vector<engine::Vec2> GetPointsInsideCollider(const ColliderBounds& a_collider, int a_totalPoints,
                                                           float a_randomness = 0.5f,
                                                           RandomSource& a_random = RandomSource::Default());
  static std::vector<engine::Vec3> PoissonDiscDistribution(const Bounds& a_bounds, float a_minDistance,
                                                           int a_rejectionSamples = 30,
                                                           RandomSource& a_random = RandomSource::Default());
  static std::vector<engine::Vec2> PoissonDiscDistributionXY(const Bounds& a_bounds, float a_minDistance,
                                                             int a_rejectionSamples = 30,
                                                             RandomSource& a_random = RandomSource::Default());
  static std::vector<engine::Vec2> PoissonDiscDistributionXYByCount(const Bounds& a_bounds, int a_totalPoints,
                                                                    int a_candidatesPerPoint = 30,
                                                                    RandomSource& a_random = RandomSource::Default());

 private:
  // A uniform index in [0, a_count), clamped into the range whatever the source answers.
  static std::size_t RandomIndex(std::size_t a_count, RandomSource& a_random);
};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
std::optional<std::vector<T>> ExtensionMethods::CopyList(const std::vector<T>* a_src) {
  if (!a_src) return std::nullopt;
  if constexpr (IsSharedPtr<T>::value) {
    std::vector<T> copy;
    copy.reserve(a_src->size());
    for (const T& element : *a_src) {
      copy.push_back(element ? std::make_shared<typename T::element_type>(*element) : nullptr);
    }
    return copy;
  } else {
    return std::vector<T>(a_src->begin(), a_src->end());
  }
}

template <class C>
auto ExtensionMethods::GetSafe(const C* a_list, int a_index) -> std::remove_cvref_t<decltype((*a_list)[0])> {
  using T = std::remove_cvref_t<decltype((*a_list)[0])>;
  if (!a_list || a_index < 0 || static_cast<std::size_t>(a_index) >= std::size(*a_list)) return EmptyValueOf<T>();
  return (*a_list)[static_cast<std::size_t>(a_index)];
}

template <class C>
auto ExtensionMethods::Random(const C* a_from, RandomSource& a_random)
    -> std::remove_cvref_t<decltype(*std::begin(*a_from))> {
  using T = std::remove_cvref_t<decltype(*std::begin(*a_from))>;
  if (!a_from || std::empty(*a_from)) return EmptyValueOf<T>();
  const std::size_t index = RandomIndex(std::size(*a_from), a_random);
  auto it = std::begin(*a_from);
  std::advance(it, static_cast<std::ptrdiff_t>(index));
  return *it;
}

template <class T>
void ExtensionMethods::Shuffle(std::vector<T>* a_list, RandomSource& a_random) {
  if (!a_list || a_list->size() < 2) return;
  std::size_t n = a_list->size();
  while (n > 1) {
    const std::size_t k = RandomIndex(n, a_random);
    --n;
    using std::swap;
    swap((*a_list)[k], (*a_list)[n]);
  }
}

}  // namespace Ferrule
