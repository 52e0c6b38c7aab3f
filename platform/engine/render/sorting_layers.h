#pragma once
// SortingLayers: the ordered names of the world's drawing layers; a layer later in the list
// is drawn over an earlier one. "Default" always exists. A name that is not in the list is
// drawn in "Default" and warned about once.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
 public:
  // Replaces the list, back to front. "Default" is put first when the list lacks it.
  static void Set(std::vector<std::string> a_names);
  static const std::vector<std::string>& Names();
  // The drawing rank of a layer name.
  static int Rank(std::string_view a_name);
  // Changes whenever the list does, so that cached ranks can be refreshed.
  static unsigned Version();
};

}  // namespace engine
