/*
 * Takes an effect from the object pool at its own position for each gain of an item of a watched
 * type, listening only while enabled.
 */
#include "game/battle/effects/play_vfx_on_item_change.h"

#include "framework/pool/object_pool.h"
#include "game/battle/effects/effect_data.h"
#include "game/core/hub/game_wide_events.h"

namespace game {

void PlayVFXOnItemChange::OnEnable() { GameWideEvents::e_onItemChange.Add(this, &PlayVFXOnItemChange::OnItemChangeEvent); }

void PlayVFXOnItemChange::OnDisable() { GameWideEvents::e_onItemChange.Remove(this, &PlayVFXOnItemChange::OnItemChangeEvent); }

void PlayVFXOnItemChange::OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t a_delta, bool /*a_newFlag*/) {
  // The id is not looked at, so a watched type covers all of its items.
  if (a_delta <= 0 || m_playMe.empty() || !EffectData::Contains(m_typesOfInterest, a_current.type)) return;
  Ferrule::TheObjectPool::Get(m_playMe, GetTransform().Position(), 0.0f, true);
}

}  // namespace game
