#pragma once
// RandomSource: seedable random numbers with the ranges the game relies on. The same seed
// gives the same sequence of results on every machine (the built-in generator is the
// standard 64-bit Mersenne Twister, and every mapping below is our own, not the standard
// library's distributions). Tests may hand in their own generator of 64-bit words to reach
// the ends of each range.
//
// The whole program shares one source, GlobalRandom (global_random.h).

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/core/math.h"

namespace engine {

class RandomSource {
 public:
  using Generator = std::function<std::uint64_t()>;

  explicit RandomSource(std::uint64_t a_seed = 0);
  // Draws every word from a_generator instead of the built-in generator.
  explicit RandomSource(Generator a_generator);

  // Restarts the built-in generator with a_seed (an injected generator is dropped).
  void Seed(std::uint64_t a_seed);
  std::uint64_t CurrentSeed() const { return m_seed; }

  // 64 uniformly random bits.
  std::uint64_t NextWord();
  // A uniform integer in [a_min, a_maxExclusive); a_min itself when a_maxExclusive <= a_min.
  int IntInRange(int a_min, int a_maxExclusive);
  // A uniform float between a_a and a_b with both ends included; the order of the two
  // ends does not matter.
  float FloatInRange(float a_a, float a_b);
  // A uniform float in [0, 1], both ends included.
  float UnitFloat();
  // A uniform point inside the unit disc (length at most 1).
  Vec2 PointInUnitDisc();
  // A uniform direction: a point on the unit sphere.
  Vec3 DirectionOnUnitSphere();

  // Fisher-Yates: while n > 1, draw k in [0, n), decrease n, swap the elements at k and n.
  // Fewer than two elements draw nothing.
  template <class T>
  void Shuffle(std::vector<T>& a_items);
  // A uniformly chosen element; null for an empty vector (then nothing is drawn).
  template <class T>
  const T* Pick(const std::vector<T>& a_from);
  template <class T>
  T* Pick(std::vector<T>& a_from);

  // A random (version 4) GUID as 36 characters: lower-case hexadecimal digits in groups of
  // 8, 4, 4, 4 and 12 joined by hyphens.
  std::string NewGuid();

 private:
  std::uint64_t m_seed = 0;
  std::mt19937_64 m_engine;
  Generator m_generator;
};

template <class T>
void RandomSource::Shuffle(std::vector<T>& a_items) {
  std::size_t n = a_items.size();
  while (n > 1) {
    const auto k = static_cast<std::size_t>(IntInRange(0, static_cast<int>(std::min<std::size_t>(n, INT32_MAX))));
    --n;
    using std::swap;
    swap(a_items[k], a_items[n]);
  }
}

template <class T>
const T* RandomSource::Pick(const std::vector<T>& a_from) {
  if (a_from.empty()) return nullptr;
  return &a_from[static_cast<std::size_t>(IntInRange(0, static_cast<int>(std::min<std::size_t>(a_from.size(), INT32_MAX))))];
}

template <class T>
T* RandomSource::Pick(std::vector<T>& a_from) {
  return const_cast<T*>(Pick(static_cast<const std::vector<T>&>(a_from)));
}

}  // namespace engine
