#pragma once
// Int2: a pair of 32-bit integers, x and y (a count and its target, the two ends of a range).
// Stored in JSON as {"x": .., "y": ..}.

#include <cstdint>
#include <string>

namespace Ferrule {

struct Int2 {
  std::int32_t x = 0;
  std::int32_t y = 0;

  // "(x, y)".
  std::string ToString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }
  bool operator==(const Int2&) const = default;
};

}  // namespace Ferrule
