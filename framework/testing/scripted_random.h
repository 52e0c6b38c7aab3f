#pragma once
// ScriptedRandom: a RandomSource for tests. Every draw is recorded with the range it was
// asked for, and answers come from scripted unit values u in [0, 1] (an integer range gives
// min + ⌊u·(max − min)⌋, a float range min + u·(max − min)), 0 once the script runs out.
// Disc points and sphere directions come from their own scripts, (0, 0) and (1, 0, 0) after.

#include <deque>
#include <initializer_list>
#include <vector>

#include "framework/core/random_source.h"

namespace Ferrule::testing {

class ScriptedRandom final : public RandomSource {
 public:
  enum class Kind { Int, Float, Disc, Sphere };
  struct Draw {
    Kind kind;
    double min = 0.0;
    double max = 0.0;
  };

  ScriptedRandom() = default;
  explicit ScriptedRandom(std::initializer_list<float> a_units) : m_units(a_units) {}

  void PushUnits(std::initializer_list<float> a_units) { m_units.insert(m_units.end(), a_units); }
  void PushDisc(engine::Vec2 a_point) { m_discs.push_back(a_point); }
  void PushSphere(engine::Vec3 a_direction) { m_spheres.push_back(a_direction); }

  int RangeInt(int a_min, int a_maxExclusive) override;
  float RangeFloat(float a_min, float a_max) override;
  engine::Vec2 InsideUnitCircle() override;
  engine::Vec3 OnUnitSphere() override;

  const std::vector<Draw>& Draws() const { return m_draws; }

 private:
  float NextUnit();

  std::deque<float> m_units;
  std::deque<engine::Vec2> m_discs;
  std::deque<engine::Vec3> m_spheres;
  std::vector<Draw> m_draws;
};

}  // namespace Ferrule::testing
