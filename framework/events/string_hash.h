#pragma once
// StringHash: a transparent hash, so that maps keyed by std::string can be searched with a
// std::string_view without building a string first.

#include <cstddef>
#include <functional>
#include <string_view>

namespace Ferrule {

struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view a_text) const { return std::hash<std::string_view>{}(a_text); }
};

}  // namespace Ferrule
