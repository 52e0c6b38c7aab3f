/*
 * Walks the listed components and, by their runtime type, writes the same layer name and order to
 * each sprite, skeleton or sort group it finds.
 */
#include "game/battle/effects/set_sorting_layer_and_order.h"

#include "platform/engine/render/world_sprite.h"
#include "platform/engine/skeleton/skeleton_component.h"

namespace game {

void SetSortingLayerAndOrder::Refresh(const std::string& a_layerName, int a_sortingOrder) {
  for (const engine::Ref<engine::Component>& renderer : m_renderers) {
    engine::Component* component = renderer.Get();
    // Each kind has its own setters, hence the separate casts; a null pointer fails them all and
    // is passed over.
    if (auto* sprite = dynamic_cast<engine::WorldSprite*>(component)) {
      sprite->SetSortingLayer(a_layerName);
      sprite->SetSortingOrder(a_sortingOrder);
    } else if (auto* skeleton = dynamic_cast<engine::SkeletonAnimation*>(component)) {
      skeleton->SetSortingLayer(a_layerName);
      skeleton->SetSortingOrder(a_sortingOrder);
    } else if (auto* group = dynamic_cast<engine::SortGroup*>(component)) {
      group->SetSortingLayer(a_layerName);
      group->SetSortingOrder(a_sortingOrder);
    }
  }
}

}  // namespace game
