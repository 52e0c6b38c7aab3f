/*
 * Get returns a function-local static built with seed 0 on first use, and both seeding functions
 * act on that same object.
 */
#include "platform/engine/random/global_random.h"

#include "platform/engine/clock/date_time.h"

namespace engine {

RandomSource& GlobalRandom::Get() {
  static RandomSource source(0);
  return source;
}

void GlobalRandom::Seed(std::uint64_t a_seed) { Get().Seed(a_seed); }

std::uint64_t GlobalRandom::SeedFromClock() {
  const auto seed = static_cast<std::uint64_t>(DateTime::UtcNow().Ticks());
  Seed(seed);
  return seed;
}

}  // namespace engine
