/*
 * Hooks the unit's destroy event on creation and unhooks it on destruction; when it fires, a
 * pooled effect is placed at this object's own position plus the offset, then given its scale and
 * draw order.
 */
#include "game/battle/effects/play_vfx_on_unit_end_play.h"

#include "framework/pool/object_pool.h"
#include "game/battle/effects/set_sorting_layer_and_order.h"
#include "game/battle/effects/sorting_order.h"
#include "game/battle/units/unit.h"
#include "game/core/constants/constants.h"
#include "platform/engine/core/scene_object.h"

namespace game {

void PlayVFXOnUnitEndPlay::OnCreate() {
  if (!m_unit) m_unit = GetComponent<Unit>();
  if (Unit* unit = m_unit.Get()) unit->e_onDestroy.Add(this, &PlayVFXOnUnitEndPlay::OnDestroyEvent);
}

void PlayVFXOnUnitEndPlay::OnDestroy() {
  if (Unit* unit = m_unit.Get()) unit->e_onDestroy.Remove(this, &PlayVFXOnUnitEndPlay::OnDestroyEvent);
}

void PlayVFXOnUnitEndPlay::OnDestroyEvent(Unit& /*a_unit*/) {
  if (!m_unit || m_playMe.empty()) return;
  const engine::Vec3 position = GetTransform().Position();
  engine::SceneObject* effect = Ferrule::TheObjectPool::Get(m_playMe, position + m_offset, 0.0f, true);
  if (!effect) return;
  effect->GetTransform().SetLocalScale(GetTransform().LocalScale());
  // The order uses this object's height without m_offset, so a shifted effect still sorts by the
  // body's place: y = 2.6 gives -3.
  if (auto* sorting = effect->GetComponent<SetSortingLayerAndOrder>()) {
    sorting->Refresh(Constants::Layers::NAME_UNITS, SortingOrderAtHeight(position.y));
  }
}

}  // namespace game
