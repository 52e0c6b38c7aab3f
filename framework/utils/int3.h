#pragma once
// Int3: three 32-bit integers x, y and z (a range with a position inside it).
// Stored in JSON as {"x": .., "y": .., "z": ..}.

#include <cstdint>

namespace Ferrule {

struct Int3 {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t z = 0;

  bool operator==(const Int3&) const = default;
};

}  // namespace Ferrule
