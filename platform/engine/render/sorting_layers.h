#pragma once
// SortingLayers: the ordered names of the world's drawing layers; a layer later in the list
// is drawn over an earlier one. "Default" always exists. A name that is not in the list is
// drawn in "Default" and warned about once.

#include <string>
#include <string_view>
#include <utility>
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

// A layer name with its drawing rank, looked up again only when the layer list changes.
class SortingLayerName {
 public:
  explicit SortingLayerName(std::string a_name = "Default") : m_name(std::move(a_name)) {}
  const std::string& Name() const { return m_name; }
  void Set(std::string a_name) {
    m_name = std::move(a_name);
    m_version = 0;
  }
  int Rank() const;

 private:
  std::string m_name;
  mutable int m_rank = 0;
  mutable unsigned m_version = 0;  // the list's version when m_rank was read; 0: never
};

}  // namespace engine
