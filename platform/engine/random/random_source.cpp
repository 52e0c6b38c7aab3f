#include "platform/engine/random/random_source.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// High 64 bits of the 128-bit product, without a compiler extension type.
std::uint64_t MultiplyHigh(std::uint64_t a_a, std::uint64_t a_b) {
  const std::uint64_t aLow = a_a & 0xFFFFFFFFu, aHigh = a_a >> 32;
  const std::uint64_t bLow = a_b & 0xFFFFFFFFu, bHigh = a_b >> 32;
  const std::uint64_t lowLow = aLow * bLow;
  const std::uint64_t highLow = aHigh * bLow;
  const std::uint64_t lowHigh = aLow * bHigh;
  const std::uint64_t highHigh = aHigh * bHigh;
  const std::uint64_t middle = (lowLow >> 32) + (highLow & 0xFFFFFFFFu) + (lowHigh & 0xFFFFFFFFu);
  return highHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32);
}

// 24 random bits, the precision of a float, as a fraction of 2^24 - 1: 0 and 1 both reachable.
double UnitFraction(std::uint64_t a_word) {
  constexpr double kSteps = static_cast<double>((1u << 24) - 1);
  return static_cast<double>(a_word >> 40) / kSteps;
}

}  // namespace

RandomSource::RandomSource(std::uint64_t a_seed) { Seed(a_seed); }

RandomSource::RandomSource(Generator a_generator) : m_generator(std::move(a_generator)) {}

void RandomSource::Seed(std::uint64_t a_seed) {
  m_seed = a_seed;
  m_engine.seed(a_seed);
  m_generator = nullptr;
}

std::uint64_t RandomSource::NextWord() { return m_generator ? m_generator() : m_engine(); }

int RandomSource::IntInRange(int a_min, int a_maxExclusive) {
  if (a_maxExclusive <= a_min) return a_min;
  // The span fits 32 bits; scaling a 64-bit word by it leaves a bias below 2^-32 and,
  // unlike rejection, draws exactly one word.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(a_maxExclusive) - a_min);
  const auto offset = static_cast<std::int64_t>(MultiplyHigh(NextWord(), span));
  return static_cast<int>(a_min + offset);
}

float RandomSource::UnitFloat() { return static_cast<float>(UnitFraction(NextWord())); }

float RandomSource::FloatInRange(float a_a, float a_b) {
  const double t = UnitFraction(NextWord());
  // Weighted form so that t = 0 gives a_a and t = 1 gives a_b exactly; rounding in
  // between is kept inside the range.
  const double value = static_cast<double>(a_a) * (1.0 - t) + static_cast<double>(a_b) * t;
  return std::clamp(static_cast<float>(value), std::min(a_a, a_b), std::max(a_a, a_b));
}

Vec2 RandomSource::PointInUnitDisc() {
  // Radius from the square root of a uniform number so that area, not radius, is uniform;
  // a fixed number of draws per point (no rejection loop).
  const double radius = std::sqrt(UnitFraction(NextWord()));
  const double angle = 2.0 * std::numbers::pi * UnitFraction(NextWord());
  const double length = std::min(radius, 1.0);
  return {static_cast<float>(length * std::cos(angle)), static_cast<float>(length * std::sin(angle))};
}

Vec3 RandomSource::DirectionOnUnitSphere() {
  // A uniform height and a uniform angle around the axis give a uniform point on the sphere.
  const double z = 2.0 * UnitFraction(NextWord()) - 1.0;
  const double angle = 2.0 * std::numbers::pi * UnitFraction(NextWord());
  const double ring = std::sqrt(std::max(0.0, 1.0 - z * z));
  return {static_cast<float>(ring * std::cos(angle)), static_cast<float>(ring * std::sin(angle)), static_cast<float>(z)};
}

std::string RandomSource::NewGuid() {
  std::uint64_t high = NextWord();
  std::uint64_t low = NextWord();
  high = (high & ~0xF000ull) | 0x4000ull;                             // version 4
  low = (low & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;       // variant 10xx
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFFF,
                     low >> 48, low & 0xFFFFFFFFFFFFull);
}

}  // namespace engine
