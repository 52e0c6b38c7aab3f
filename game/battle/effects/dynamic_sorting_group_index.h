#pragma once
// DynamicSortingGroupIndex: keeps its object's sort group in front of what stands higher:
// order = -m_orderOffset - (world y + m_posOffset, rounded, ties to even). Set once when it
// starts, and every frame while m_updateEveryFrame.

#include <cstdint>

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace engine {
class SortGroup;
}

namespace game {

class DynamicSortingGroupIndex : public engine::Component {
 public:
  // Template data.
  bool m_updateEveryFrame = false;
  std::int32_t m_orderOffset = 0;
  float m_posOffset = 0.0f;

  void RefreshSortingGroupIndex();

 protected:
  void OnCreate() override;
  void OnStart() override { RefreshSortingGroupIndex(); }
  void Update() override;

 private:
  engine::Ref<engine::SortGroup> m_sortingGroup;
};

}  // namespace game
