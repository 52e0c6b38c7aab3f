/*
 * Looks up the sort group once and derives its order from the object's height on each refresh.
 */
#include "game/battle/effects/dynamic_sorting_group_index.h"

#include "game/battle/effects/sorting_order.h"
#include "platform/engine/render/world_sprite.h"

namespace game {

void DynamicSortingGroupIndex::OnCreate() { m_sortingGroup = GetComponent<engine::SortGroup>(); }

void DynamicSortingGroupIndex::Update() {
  if (m_updateEveryFrame) RefreshSortingGroupIndex();
}

void DynamicSortingGroupIndex::RefreshSortingGroupIndex() {
  engine::SortGroup* group = m_sortingGroup.Get();
  if (!group) return;
  // Height 3.2 with offsets 0.5 and 10 rounds to 4 and gives -14.
  group->SetSortingOrder(SortingOrderAtHeight(GetTransform().Position().y + m_posOffset, m_orderOffset));
}

}  // namespace game
