/*
 * Carries out small operations on scene objects, lists, texts and dates, and forwards the
 * geometric ones. No state is kept between calls. Handles are resolved with Get at the moment of
 * use, after any wait, because the object may have died meanwhile. Both sprite loads start from
 * the same AssetLoader task; one reacts through a completion callback, the other polls it from a
 * routine. Shuffle and Random draw their positions through RandomIndex.
 */
#include "framework/extensions/extension_methods.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "framework/extensions/asset_loader.h"
#include "framework/extensions/camera_projection.h"
#include "framework/geometry/geometry.h"
#include "framework/geometry/point_sampling.h"
#include "framework/pool/pool_extension_methods.h"
#include "framework/pool/pool_object.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/image.h"

namespace Ferrule {

// ---- Scene objects and assets ----

void ExtensionMethods::CustomDestroy(const engine::Ref<engine::SceneObject>& a_object) {
  engine::SceneObject* object = a_object.Get();
  if (!object) return;
  const PoolObject* pooled = object->GetComponent<PoolObject>();
  if (pooled && pooled->poolId >= 0 && !pooled->poolTag.empty()) {
    PoolExtensionMethods::PoolDestroy(a_object);
  } else {
    PoolExtensionMethods::ADestroy(a_object);
  }
}

// The callback keeps the handle and resolves it only on completion; a raw pointer taken now could
// dangle by then.
void ExtensionMethods::LoadSpriteAsync(const engine::Ref<engine::Image>& a_image, std::string_view a_address) {
  if (!a_image || a_address.empty()) return;
  // The load always runs to its end; what happens then depends on the image alone.
  AssetLoader::LoadSprite(a_address).OnCompleted([image = a_image](const engine::Task<engine::SpritePtr>& a_load) {
    if (!a_load.IsSucceeded()) return;
    engine::SpritePtr sprite = a_load.Result();
    if (!sprite) return;
    // With the image gone the sprite is released here, as this last hold goes.
    if (engine::Image* live = image.Get()) live->SetSprite(std::move(sprite));
  });
}

// The parameters are taken by value because a coroutine keeps its own copies across co_await,
// while references could dangle once the caller has moved on.
engine::Routine ExtensionMethods::LoadSprite(engine::Ref<engine::Image> a_image, std::string a_address) {
  engine::Task<engine::SpritePtr> load = AssetLoader::LoadSprite(a_address);
  while (!load.IsDone()) co_await engine::NextFrame{};
  if (!load.IsSucceeded()) co_return;
  engine::SpritePtr sprite = load.Result();
  if (!sprite) co_return;  // a failed load changes nothing
  if (engine::Image* image = a_image.Get()) image->SetSprite(std::move(sprite));
}

engine::Tween ExtensionMethods::DODefaultPunchScale(const engine::Ref<engine::SceneObject>& a_object,
                                                    float a_punchScaleCoef, float a_dur) {
  engine::SceneObject* object = a_object.Get();
  if (!object) return {};
  const float c = a_punchScaleCoef;
  return engine::Tweens::PunchScale(object->GetTransform(), {c, c, c}, a_dur, 1, 1.0f);
}

engine::SceneObject* ExtensionMethods::FindTransformByName(const engine::Ref<engine::SceneObject>& a_root,
                                                           std::string_view a_name) {
  engine::SceneObject* root = a_root.Get();
  if (!root || a_name.empty()) return nullptr;
  if (root->Name() == a_name) return root;
  // Each child's whole subtree is searched before the next sibling, so a deep match under the
  // first child wins over a direct child further on.
  for (std::size_t i = 0; i < root->ChildCount(); ++i) {
    if (engine::SceneObject* found = FindTransformByName(root->Child(i), a_name)) return found;
  }
  return nullptr;
}

engine::SceneObject* ExtensionMethods::GetTransformInChildByName(const engine::Ref<engine::SceneObject>& a_parent,
                                                                 std::string_view a_name) {
  engine::SceneObject* parent = a_parent.Get();
  if (!parent) return nullptr;
  for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
    engine::SceneObject* child = parent->Child(i);
    if (child->Name() == a_name) return child;
  }
  // A result that is not null is therefore no proof of a match; compare it with the parent to
  // tell.
  return parent;
}

engine::Vec2 ExtensionMethods::WorldToCanvasCoords(const engine::Vec3& a_position, engine::Vec2 a_canvasSize) {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return {};
  const engine::Vec3 viewport = camera->ToViewport(a_position);
  // The centre of the viewport is 0.5, so subtracting it moves the origin there: on a canvas 800
  // wide, a viewport x of 0.75 gives 800 * 0.25 = 200. Nothing is clamped, so a point outside the
  // view lands beyond the canvas edge.
  return {a_canvasSize.x * (viewport.x - 0.5f), a_canvasSize.y * (viewport.y - 0.5f)};
}

// ---- Lists ----

std::size_t ExtensionMethods::RandomIndex(std::size_t a_count, RandomSource& a_random) {
  // With nothing to choose, the source is not asked and its sequence does not advance. A count of
  // 0 also gives 0, which is no valid index, so callers rule out empty containers first.
  if (a_count <= 1) return 0;
  // RangeInt works on int, so a larger count is cut down before the cast, which could otherwise
  // turn it negative.
  const int bound = a_count > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(a_count);
  const int drawn = a_random.RangeInt(0, bound);
  // With a_count 5, an answer of -2 becomes 0 and one of 9 becomes 4.
  return drawn < 0 ? 0 : std::min(static_cast<std::size_t>(drawn), a_count - 1);
}

std::vector<int> ExtensionMethods::RndNums(int a_min, int a_max, int a_amount, RandomSource& a_random) {
  std::vector<int> numbers;
  if (a_min >= a_max) return numbers;
  // Widened to 64 bits because the difference of two ints can overflow, as from INT_MIN to
  // INT_MAX.
  const std::int64_t span = static_cast<std::int64_t>(a_max) - a_min;
  if (a_amount > span) return numbers;
  // The whole range is listed without drawing: random picks would hit repeats more and more often
  // and could run out of draws before the last values turned up.
  if (a_amount == span) {
    numbers.reserve(static_cast<std::size_t>(span));
    for (std::int64_t value = a_min; value < a_max; ++value) numbers.push_back(static_cast<int>(value));
    return numbers;
  }
  // The cap keeps repeats from holding the loop for long. The result can thus be shorter than
  // a_amount: a draw adds at most one value, so asking for 150 out of 1000 gives 100 at most.
  for (int draw = 0; draw < 100; ++draw) {
    const int value = a_random.RangeInt(a_min, a_max);
    if (std::find(numbers.begin(), numbers.end(), value) == numbers.end()) numbers.push_back(value);
    if (a_amount < 1 || static_cast<int>(numbers.size()) >= a_amount) break;
  }
  return numbers;
}

const Item* ExtensionMethods::GetFirstWithTypeUID(const std::vector<Item>* a_list, const Item* a_other) {
  if (!a_list || !a_other) return nullptr;
  for (const Item& item : *a_list) {
    if (TypeUIDEqual(&item, a_other)) return &item;
  }
  return nullptr;
}

bool ExtensionMethods::TypeUIDEqual(const Item* a_first, const Item* a_second) {
  // Testing the first item for empty fields is enough, since equality then makes the second's
  // non-empty too. Two items that both lack an id do not match.
  return a_first && a_second && !a_first->type.empty() && !a_first->id.empty() && a_first->type == a_second->type &&
         a_first->id == a_second->id;
}

// ---- Texts, numbers and dates ----

std::string ExtensionMethods::RemoveNewLinesAndSpaces(std::string_view a_text) {
  std::string text;
  text.reserve(a_text.size());
  for (const char c : a_text) {
    if (c != '\n' && c != '\r' && c != ' ') text.push_back(c);
  }
  return text;
}

std::optional<std::vector<std::string>> ExtensionMethods::AsList(std::string_view a_text, char a_delimiter) {
  // Only an empty text gives none; one made up of blanks or delimiters passes this test and gives
  // an empty list.
  if (a_text.empty()) return std::nullopt;
  // Cleaning comes before the split, so blanks inside a piece go too: "a b, c" gives "ab" and "c".
  // A blank or line break cannot serve as the delimiter, as none is left to find.
  const std::string clean = RemoveNewLinesAndSpaces(a_text);
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (start <= clean.size()) {
    // When no delimiter is left, find gives npos and min turns that into the end of the text;
    // start then becomes size + 1 and the loop ends.
    const std::size_t end = std::min(clean.find(a_delimiter, start), clean.size());
    // In "a,,b" the second piece has start and end both at 2 and is dropped.
    if (end > start) pieces.push_back(clean.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

namespace {

// The blank and the characters from tab to carriage return, compared directly so that the locale
// plays no part.
bool IsNumberBlank(char a_c) { return a_c == ' ' || (a_c >= '\t' && a_c <= '\r'); }

}  // namespace

bool ExtensionMethods::TryParseFloat(std::string_view a_text, float& o_value) {
  o_value = 0.0f;
  std::string text(a_text);
  // from_chars reads only a point, so "1,5" becomes "1.5" and "1,234" reads as 1.234. "1,234.5"
  // becomes "1.234.5", which is refused because reading stops at the second point.
  std::replace(text.begin(), text.end(), ',', '.');
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsNumberBlank(text[begin])) ++begin;
  while (end > begin && IsNumberBlank(text[end - 1])) --end;
  bool negative = false;
  // from_chars accepts a minus but no plus, so the sign is taken off here and applied at the end.
  // Only one is taken: in "+-3" the minus left over fails the next check.
  if (begin < end && (text[begin] == '+' || text[begin] == '-')) {
    negative = text[begin] == '-';
    ++begin;
  }
  // Only digits, one point and an exponent: the reader below would take "inf" and "nan" too.
  if (begin >= end || !(std::isdigit(static_cast<unsigned char>(text[begin])) || text[begin] == '.')) return false;
  float value = 0.0f;
  const char* first = text.data() + begin;
  const char* last = text.data() + end;
  const auto [stop, error] = std::from_chars(first, last, value, std::chars_format::general);
  // The number must use up the whole text, so "3x" fails at the x. A value too large for a float,
  // such as "1e50", comes back as an error.
  if (error != std::errc() || stop != last || !std::isfinite(value)) return false;
  o_value = negative ? -value : value;
  return true;
}

std::optional<QuadraticFunction> ExtensionMethods::AsQuadraticFunction(std::string_view a_values) {
  if (a_values.empty()) return std::nullopt;
  float coefficients[3] = {};
  std::size_t start = 0;
  for (float& coefficient : coefficients) {
    // In "1|2" the second piece ends at 3, the size, so start becomes 4 and the third turn ends
    // here; substr would throw for a start past the end. "1|2|" gets through with an empty third
    // piece, which then does not read.
    if (start > a_values.size()) return std::nullopt;  // fewer than three pieces
    const std::size_t bar = std::min(a_values.find('|', start), a_values.size());
    if (!TryParseFloat(a_values.substr(start, bar - start), coefficient)) return std::nullopt;
    start = bar + 1;
  }
  return QuadraticFunction{coefficients[0], coefficients[1], coefficients[2]};
}

std::string ExtensionMethods::ToPercent(float a_value, bool a_addSymbol) {
  // Kept in float on purpose of the result: 0.29f lies just below 0.29, and its product rounds up
  // to exactly 29, while in double it would stay below 29 and floor to 28.
  const float scaled = a_value * 100.0f;
  std::string text;
  if (std::isnan(scaled)) {
    text = "0";
  } else if (std::isinf(scaled)) {
    text = std::to_string(scaled > 0.0f ? INT_MAX : INT_MIN);
  } else {
    // Every finite float floors to a whole number that prints exactly.
    text = fmt::format("{:.0f}", std::floor(scaled));
    // Negative zero stays negative through floor and prints with its sign. Other small negatives
    // floor to -1, so -0.001 gives -1.
    if (text == "-0") text = "0";
  }
  return a_addSymbol ? text + "%" : text;
}

std::string ExtensionMethods::GetBigNumWithPrefix(std::string_view a_digits, bool a_useSpace) {
  static constexpr const char* kSuffixes[] = {"",   "K",  "M",  "B",  "T",  "AA", "AB", "AC", "AD", "AE", "AF", "AG",
                                              "AH", "AI", "AJ", "AK", "AL", "AM", "AN", "AO", "AP", "AQ", "AR"};
  if (a_digits.empty()) return "-1";
  const std::size_t n = a_digits.size();
  // The digits before the point, one to three of them: 7 digits leave a leading group of 1, and 6
  // digits one of 3.
  const std::size_t group = n % 3 == 0 ? 3 : n % 3;
  std::string text(a_digits.substr(0, std::min(group, n)));
  if (n >= 4) {
    // The digits are cut off, not rounded: "1239" gives 1.23 and "12999" gives 12.9.
    const std::size_t decimals = n == 4 ? 2 : 1;
    text += '.';
    text += a_digits.substr(group, decimals);
  }
  // Counts the groups of three behind the leading one. A length divisible by 3 has a full leading
  // group, hence the 1 taken off: 6 digits give 2 - 1 = 1, "K", and 7 digits give 2, "M".
  const std::size_t index = n / 3 - (n % 3 == 0 ? 1 : 0);
  if (a_useSpace) text += ' ';
  // The 23 suffixes last up to 69 digits; from 70 on the index leaves the table and the fixed
  // marker is used.
  text += index < std::size(kSuffixes) ? kSuffixes[index] : " o_O";
  return text;
}

engine::DateTime ExtensionMethods::NextDayOfTheWeek(const engine::DateTime& a_date, engine::Weekday a_aim) {
  // The 7 keeps the sum from going negative before the remainder: from weekday 5 to weekday 2 it
  // is (2 - 5 + 7) % 7 = 4 days.
  int days = (static_cast<int>(a_aim) - static_cast<int>(a_date.DayOfWeek()) + 7) % 7;
  if (days == 0) days = 7;
  return a_date.AddDays(days);
}

// ---- Geometry ----

bool ExtensionMethods::IsOnScreen(const engine::Camera* a_camera, const engine::Vec3& a_world, float a_widthOffset,
                                  float a_heightOffset) {
  if (!a_camera) return false;
  // The projection holds a reference to the camera, so it is made as a temporary that ends with
  // this call.
  return Geometry::IsOnScreen(CameraProjection(*a_camera), a_world, a_widthOffset, a_heightOffset);
}

engine::Vec2 ExtensionMethods::Rotate(engine::Vec2 a_vector, float a_degrees) { return Geometry::Rotate(a_vector, a_degrees); }

float ExtensionMethods::Angle(engine::Vec2 a_vector) { return Geometry::Angle(a_vector); }

// Geometry and PointSampling take the random source first; here it comes last so that it can have
// a default. The forwarding calls below reorder it in the same way.
int ExtensionMethods::RandomNear(int a_value, int a_delta, RandomSource& a_random) {
  return Geometry::RandomNear(a_random, a_value, a_delta);
}

engine::Vec3 ExtensionMethods::NearInCircleRadius(const engine::Vec3& a_initial, float a_radius, RandomSource& a_random) {
  return Geometry::NearInCircleRadius(a_random, a_initial, a_radius);
}

engine::Vec2 ExtensionMethods::RandomPointInsideCollider(const ColliderBounds& a_collider, RandomSource& a_random) {
  return Geometry::RandomPointInsideCollider(a_random, a_collider);
}

engine::Vec2 ExtensionMethods::RandomPointInBoundsXY(const Bounds& a_bounds, RandomSource& a_random) {
  return Geometry::RandomPointInBoundsXY(a_random, a_bounds);
}

std::vector<engine::Vec2> ExtensionMethods::GetPointsInsideCollider(const ColliderBounds& a_collider, int a_totalPoints,
                                                                    float a_randomness, RandomSource& a_random) {
  return PointSampling::GetPointsInsideCollider(a_random, a_collider, a_totalPoints, a_randomness);
}

std::vector<engine::Vec3> ExtensionMethods::PoissonDiscDistribution(const Bounds& a_bounds, float a_minDistance,
                                                                    int a_rejectionSamples, RandomSource& a_random) {
  return PointSampling::PoissonDiscDistribution(a_random, a_bounds, a_minDistance, a_rejectionSamples);
}

std::vector<engine::Vec2> ExtensionMethods::PoissonDiscDistributionXY(const Bounds& a_bounds, float a_minDistance,
                                                                      int a_rejectionSamples, RandomSource& a_random) {
  return PointSampling::PoissonDiscDistributionXY(a_random, a_bounds, a_minDistance, a_rejectionSamples);
}

// Two int arguments stand side by side, so swapping them would still compile: the total number of
// points comes first, the candidates per point second.
std::vector<engine::Vec2> ExtensionMethods::PoissonDiscDistributionXYByCount(const Bounds& a_bounds, int a_totalPoints,
                                                                             int a_candidatesPerPoint,
                                                                             RandomSource& a_random) {
  return PointSampling::PoissonDiscDistributionXYByCount(a_random, a_bounds, a_totalPoints, a_candidatesPerPoint);
}

}  // namespace Ferrule
