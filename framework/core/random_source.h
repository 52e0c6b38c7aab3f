#pragma once
// RandomSource: the uniform random draws that the framework's helpers take as a parameter,
// so that tests can script every draw. EngineRandom draws from an engine random source (by
// default the program's one, seeded from --seed), so a run can be repeated.

#include "platform/engine/core/math.h"

namespace engine {
class RandomSource;
}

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

  // The program's random source.
  static RandomSource& Default();

 protected:
  RandomSource() = default;
  RandomSource(const RandomSource&) = default;
  RandomSource& operator=(const RandomSource&) = default;
};

class EngineRandom final : public RandomSource {
 public:
  // Draws from a_source, which must outlive this object; null draws from the program's source.
  explicit EngineRandom(engine::RandomSource* a_source = nullptr) : m_source(a_source) {}

  int RangeInt(int a_min, int a_maxExclusive) override;
  float RangeFloat(float a_min, float a_max) override;
  engine::Vec2 InsideUnitCircle() override;
  engine::Vec3 OnUnitSphere() override;

 private:
  engine::RandomSource& Source();
  engine::RandomSource* m_source;
};

}  // namespace Ferrule
