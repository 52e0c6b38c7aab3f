#pragma once
// GlobalRandom: the one random source of the whole program. The program seeds it once at
// start, from its --seed option or from the clock; until then it runs from seed 0, so code
// that never seeds (tests) repeats itself.

#include <cstdint>

#include "platform/engine/random/random_source.h"

namespace engine {

class GlobalRandom {
 public:
  static RandomSource& Get();
  static void Seed(std::uint64_t a_seed);
  // Seeds from the current UTC time of the injected clock and returns the seed, so that a
  // run can be repeated by passing it back to Seed.
  static std::uint64_t SeedFromClock();
  static std::uint64_t CurrentSeed() { return Get().CurrentSeed(); }
};

}  // namespace engine
