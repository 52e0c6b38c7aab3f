#pragma once
// RandomSource: the uniform random draws that the framework's helpers take as a parameter,
// so that tests can script every draw and a run can be repeated from a seed.
// SeededRandom is one over a seeded Mersenne twister.

#include <cstdint>
#include <random>

#include "platform/engine/core/math.h"

namespace Ferrule {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // An integer in [a_min, a_maxExclusive); a_min when the range is empty.
  virtual int RangeInt(int a_min, int a_maxExclusive) = 0;
  // A float between the two ends, both included; the ends may come in either order.
  virtual float RangeFloat(float a_min, float a_max) = 0;
  // A point inside the unit circle, its edge included.
  virtual engine::Vec2 InsideUnitCircle() = 0;
  // A direction of length 1.
  virtual engine::Vec3 OnUnitSphere() = 0;

 protected:
  RandomSource() = default;
  RandomSource(const RandomSource&) = default;
  RandomSource& operator=(const RandomSource&) = default;
};

class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint32_t a_seed) : m_engine(a_seed) {}

  int RangeInt(int a_min, int a_maxExclusive) override;
  float RangeFloat(float a_min, float a_max) override;
  engine::Vec2 InsideUnitCircle() override;
  engine::Vec3 OnUnitSphere() override;

 private:
  std::mt19937 m_engine;
};

}  // namespace Ferrule
