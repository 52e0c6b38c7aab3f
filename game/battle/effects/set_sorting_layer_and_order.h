#pragma once
// SetSortingLayerAndOrder: puts a list of drawn things (world sprites, skeletons, sort
// groups) on one sorting layer and order at once; used by effects that must draw at the
// place of what they replace.

#include <string>
#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace game {

class SetSortingLayerAndOrder : public engine::Component {
 public:
  // Template data: components of the kinds above; others are skipped.
  std::vector<engine::Ref<engine::Component>> m_renderers;

  void Refresh(const std::string& a_layerName, int a_sortingOrder);
};

}  // namespace game
