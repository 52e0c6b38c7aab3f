#pragma once
// The short burst on every merge: UIVFX_MergeController, while enabled, takes a pooled
// "UIVFX_Merge" effect for each merge on a board screen (at the merged view) and each
// automatic merge that names a cell point, and plays it there in the merged item's secondary
// rarity colour. UIVFX_Merge is the pooled effect; its own pool lifetime takes it back.

#include <vector>

#include "framework/items/item.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/math.h"
#include "platform/engine/core/ref.h"

namespace engine {
class SkeletonGraphic;
class Transform;
}  // namespace engine

namespace game {

class UICellItem;
class UIDropTarget;

class UIVFX_Merge : public engine::Component {
 public:
  static constexpr char kPoolTag[] = "UIVFX_Merge";

  // Scene data.
  std::vector<engine::Ref<engine::SkeletonGraphic>> m_animations;  // restarted on each play
  engine::Vec3 m_offset;
  float m_scale = 0.8f;
  std::vector<engine::Ref<engine::SkeletonGraphic>> m_graphic;  // take the colour

  // At the point's world position plus the offset, at the uniform scale, in the colour.
  void Play(const engine::Transform& a_point, engine::Color a_color);
  engine::Color LastColor() const { return m_lastColor; }

 private:
  engine::Color m_lastColor = engine::Color::White();
};

class UIVFX_MergeController : public engine::Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnUIMergeCellEvent(UIDropTarget* a_target, UICellItem* a_cellItem);
  void OnAutoMergeEvent(const Ferrule::Item& a_item, engine::Transform* a_point);
  void PlayAt(const engine::Transform& a_point, const Ferrule::Item& a_item);
};

}  // namespace game
