/*
 * Answers each draw from a script, after recording it. Integer and float draws share one queue of
 * unit values, so the order of calls decides which draw gets which value.
 */
#include "framework/testing/scripted_random.h"

#include <cmath>

namespace Ferrule::testing {

float ScriptedRandom::NextUnit() {
  if (m_units.empty()) return 0.0f;
  const float u = m_units.front();
  m_units.pop_front();
  return u;
}

int ScriptedRandom::RangeInt(int a_min, int a_maxExclusive) {
  m_draws.push_back({Kind::Int, static_cast<double>(a_min), static_cast<double>(a_maxExclusive)});
  const float u = NextUnit();
  // An empty or reversed range has still been recorded and has used up a unit value.
  if (a_maxExclusive <= a_min) return a_min;
  const double span = static_cast<double>(a_maxExclusive) - a_min;
  // Keeps u = 1 below the exclusive end: for 2 to 5 the floor gives 3, the cap makes it 2 and the
  // result is 4.
  const double offset = std::fmin(std::floor(u * span), span - 1.0);
  return static_cast<int>(a_min + offset);
}

float ScriptedRandom::RangeFloat(float a_min, float a_max) {
  m_draws.push_back({Kind::Float, a_min, a_max});
  return a_min + NextUnit() * (a_max - a_min);
}

engine::Vec2 ScriptedRandom::InsideUnitCircle() {
  m_draws.push_back({Kind::Disc});
  if (m_discs.empty()) return {};
  const engine::Vec2 p = m_discs.front();
  m_discs.pop_front();
  return p;
}

engine::Vec3 ScriptedRandom::OnUnitSphere() {
  m_draws.push_back({Kind::Sphere});
  if (m_spheres.empty()) return {1.0f, 0.0f, 0.0f};
  const engine::Vec3 d = m_spheres.front();
  m_spheres.pop_front();
  return d;
}

}  // namespace Ferrule::testing
