/*
 * Turns two hub events, a merge by hand and an automatic one, into one pooled effect placed at the
 * merge. Both handlers end in PlayAt, which takes the effect from the pool, puts it under the
 * controller, picks the colour and starts it. The subscriptions follow enable and disable, so a
 * disabled controller plays nothing.
 */
#include "game/economy/board/ui_vfx_merge.h"

#include "framework/pool/object_pool.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/hub/game_wide_events.h"
#include "game/economy/cells/ui_cell_item.h"
#include "platform/engine/skeleton/skeleton_component.h"

namespace game {

void UIVFX_Merge::Play(const engine::Transform& a_point, engine::Color a_color) {
  // Position, scale, animation and colour are set anew on each play, because a pooled effect still
  // carries the state of its last use.
  GetTransform().SetPosition(a_point.Position() + m_offset);
  GetTransform().SetLocalScale({m_scale, m_scale, m_scale});
  for (const engine::Ref<engine::SkeletonGraphic>& animation : m_animations) {
    if (engine::SkeletonGraphic* live = animation.Get()) live->RestartTrack(0);
  }
  for (const engine::Ref<engine::SkeletonGraphic>& graphic : m_graphic) {
    if (engine::SkeletonGraphic* live = graphic.Get()) live->SetColor(a_color);
  }
  m_lastColor = a_color;
}

void UIVFX_MergeController::OnEnable() {
  GameWideEvents::e_onUIMergeCell.Add(this, &UIVFX_MergeController::OnUIMergeCellEvent);
  GameWideEvents::e_onAutoMerge.Add(this, &UIVFX_MergeController::OnAutoMergeEvent);
}

void UIVFX_MergeController::OnDisable() {
  GameWideEvents::e_onAutoMerge.Remove(this, &UIVFX_MergeController::OnAutoMergeEvent);
  GameWideEvents::e_onUIMergeCell.Remove(this, &UIVFX_MergeController::OnUIMergeCellEvent);
}

void UIVFX_MergeController::OnUIMergeCellEvent(UIDropTarget* /*a_target*/, UICellItem* a_cellItem) {
  // A view that holds no item is skipped, as the colour is derived from the item.
  if (a_cellItem && a_cellItem->CurrentItem()) PlayAt(a_cellItem->GetTransform(), *a_cellItem->CurrentItem());
}

void UIVFX_MergeController::OnAutoMergeEvent(const Ferrule::Item& a_item, engine::Transform* a_point) {
  // An automatic merge without a point has no place on screen to play at.
  if (a_point) PlayAt(*a_point, a_item);
}

void UIVFX_MergeController::PlayAt(const engine::Transform& a_point, const Ferrule::Item& a_item) {
  engine::SceneObject* effect = Ferrule::TheObjectPool::Get(UIVFX_Merge::kPoolTag, false);
  if (!effect) return;
  // Parented before Play, which sets a world position and a local scale that a later change of
  // parent could disturb.
  effect->SetParent(&Owner(), false);
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  // Without configs the burst still plays, in white.
  const engine::Color color = configs ? configs->GetRarityColors(a_item).second : engine::Color::White();
  if (UIVFX_Merge* merge = effect->GetComponent<UIVFX_Merge>()) merge->Play(a_point, color);
}

}  // namespace game
