/*
 * Supplies the arithmetic for 2D and 3D vectors, colours and affine maps. They are plain values:
 * apart from += and -=, the operators return new ones. A Vec2 converts to a Vec3 by itself, and XY
 * gives the plane part back. Affine2 chains placements by multiplication and maps Vec2 points or
 * directions.
 */
#pragma once
// Small value types of the 2D world: vectors, colours and a 2D affine matrix.

#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vec2() = default;
  constexpr Vec2(float a_x, float a_y) : x(a_x), y(a_y) {}

  constexpr Vec2 operator+(Vec2 a_o) const { return {x + a_o.x, y + a_o.y}; }
  constexpr Vec2 operator-(Vec2 a_o) const { return {x - a_o.x, y - a_o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float a_s) const { return {x * a_s, y * a_s}; }
  // The divisor is not checked, so the caller must rule out zero.
  constexpr Vec2 operator/(float a_s) const { return {x / a_s, y / a_s}; }
  constexpr Vec2& operator+=(Vec2 a_o) { x += a_o.x; y += a_o.y; return *this; }
  constexpr Vec2& operator-=(Vec2 a_o) { x -= a_o.x; y -= a_o.y; return *this; }
  // Exact comparison without a tolerance: results reached by different arithmetic may differ in
  // the last bit and compare unequal.
  constexpr bool operator==(const Vec2&) const = default;

  float Length() const { return std::sqrt(x * x + y * y); }
  // Saves the square root when lengths are only compared, provided the other side is squared too:
  // (3, 4) gives 25, where Length gives 5.
  constexpr float SqrLength() const { return x * x + y * y; }
  // Unit vector in the same direction; the zero vector stays zero.
  Vec2 Normalized() const {
    const float len = Length();
    // Lengths up to 1e-5 count as zero, which keeps rounding noise from being blown up into a
    // full-length direction.
    return len > 1e-5f ? Vec2{x / len, y / len} : Vec2{};
  }
  static float Distance(Vec2 a_a, Vec2 a_b) { return (a_a - a_b).Length(); }
  static constexpr float Dot(Vec2 a_a, Vec2 a_b) { return a_a.x * a_b.x + a_a.y * a_b.y; }
  // The factor is not clamped: 0 gives the first value, 1 the second, and 1.5 between 0 and 10
  // goes on to 15.
  static constexpr Vec2 Lerp(Vec2 a_a, Vec2 a_b, float a_t) { return a_a + (a_b - a_a) * a_t; }
};

struct Vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vec3() = default;
  constexpr Vec3(float a_x, float a_y, float a_z = 0.0f) : x(a_x), y(a_y), z(a_z) {}
  // Not explicit, so a Vec2 can be passed where a Vec3 is expected and lands at z = 0.
  constexpr Vec3(Vec2 a_v, float a_z = 0.0f) : x(a_v.x), y(a_v.y), z(a_z) {}

  constexpr Vec2 XY() const { return {x, y}; }
  constexpr Vec3 operator+(const Vec3& a_o) const { return {x + a_o.x, y + a_o.y, z + a_o.z}; }
  constexpr Vec3 operator-(const Vec3& a_o) const { return {x - a_o.x, y - a_o.y, z - a_o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float a_s) const { return {x * a_s, y * a_s, z * a_s}; }
  constexpr Vec3 operator/(float a_s) const { return {x / a_s, y / a_s, z / a_s}; }
  constexpr Vec3& operator+=(const Vec3& a_o) { x += a_o.x; y += a_o.y; z += a_o.z; return *this; }
  constexpr Vec3& operator-=(const Vec3& a_o) { x -= a_o.x; y -= a_o.y; z -= a_o.z; return *this; }
  constexpr bool operator==(const Vec3&) const = default;

  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float SqrLength() const { return x * x + y * y + z * z; }
  Vec3 Normalized() const {
    const float len = Length();
    // The same cut-off as in Vec2: very short vectors become zero.
    return len > 1e-5f ? Vec3{x / len, y / len, z / len} : Vec3{};
  }
  static float Distance(const Vec3& a_a, const Vec3& a_b) { return (a_a - a_b).Length(); }
  static constexpr Vec3 Lerp(const Vec3& a_a, const Vec3& a_b, float a_t) { return a_a + (a_b - a_a) * a_t; }
  static constexpr Vec3 One() { return {1.0f, 1.0f, 1.0f}; }
};

// Colour with channels in [0, 1].
struct Color {
  // A default colour is opaque white, not transparent black.
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  constexpr bool operator==(const Color&) const = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // Alpha is blended like the other channels and independently of them. A factor outside 0 to 1
  // can take channels out of their range.
  static constexpr Color Lerp(const Color& a_a, const Color& a_b, float a_t) {
    return {a_a.r + (a_b.r - a_a.r) * a_t, a_a.g + (a_b.g - a_a.g) * a_t,
            a_a.b + (a_b.b - a_a.b) * a_t, a_a.a + (a_b.a - a_a.a) * a_t};
  }
  constexpr Color WithAlpha(float a_alpha) const { return {r, g, b, a_alpha}; }
};

// 2D affine map: [a c tx; b d ty]. Applied to a point p as (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2 {
  // The defaults form the identity. The order runs column by column, and the brace lists in
  // FromTRS and operator* rely on it.
  float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

  static Affine2 FromTRS(Vec2 a_translation, float a_degrees, Vec2 a_scale);
  constexpr Vec2 Apply(Vec2 a_p) const { return {a * a_p.x + c * a_p.y + tx, b * a_p.x + d * a_p.y + ty}; }
  // Leaves out the translation, as suits directions and offsets: with tx = 10 and the rest at
  // identity, the point (1, 0) goes to (11, 0) but the vector stays (1, 0).
  constexpr Vec2 ApplyVector(Vec2 a_v) const { return {a * a_v.x + c * a_v.y, b * a_v.x + d * a_v.y}; }
  // The right-hand map applies first, so a parent goes on the left of its child. A move by (10, 0)
  // times a scale of 2 takes (1, 0) to (12, 0); the other way round it gives (22, 0).
  constexpr Affine2 operator*(const Affine2& a_o) const {
    return {a * a_o.a + c * a_o.b,         b * a_o.a + d * a_o.b,
            a * a_o.c + c * a_o.d,         b * a_o.c + d * a_o.d,
            a * a_o.tx + c * a_o.ty + tx,  b * a_o.tx + d * a_o.ty + ty};
  }
  // The inverse map; a singular matrix (a zero scale) inverts to the identity.
  Affine2 Inverse() const;
};

// Pi / 180; the constant below is its reciprocal.
constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

}  // namespace engine
