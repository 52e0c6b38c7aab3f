/*
 * Passes each draw on to an engine source that Source() picks at the time of the call.
 */
#include "framework/core/random_source.h"

#include <cmath>

#include "platform/engine/random/global_random.h"

namespace Ferrule {

RandomSource& RandomSource::Default() {
  static EngineRandom program;
  return program;
}

engine::RandomSource& EngineRandom::Source() { return m_source ? *m_source : engine::GlobalRandom::Get(); }

int EngineRandom::RangeInt(int a_min, int a_maxExclusive) { return Source().IntInRange(a_min, a_maxExclusive); }

float EngineRandom::RangeFloat(float a_min, float a_max) {
  // Orders the ends before the engine sees them: a call with 5 and 2 draws from 2 to 5.
  return Source().FloatInRange(std::fmin(a_min, a_max), std::fmax(a_min, a_max));
}

engine::Vec2 EngineRandom::InsideUnitCircle() { return Source().PointInUnitDisc(); }

engine::Vec3 EngineRandom::OnUnitSphere() { return Source().DirectionOnUnitSphere(); }

}  // namespace Ferrule
