/*
 * Maps a definition's kind to the effect class that carries it out, with the lookup by id feeding
 * the overload that takes a definition.
 */
#include "framework/effects/effect_statics.h"

#include <utility>

#include "framework/effects/attribute_effects.h"
#include "framework/effects/effect_spawn_object.h"

namespace Ferrule {

std::shared_ptr<AEffect> EffectStatics::Implementation(std::string_view a_effectId, const EffectsConfig* a_config) {
  if (a_effectId.empty() || !a_config) return nullptr;
  // Asks for a copy, so changes to the table's definition do not reach the effect. An unknown id
  // arrives as null and is turned away there.
  return Implementation(a_config->Get(a_effectId, true));
}

std::shared_ptr<AEffect> EffectStatics::Implementation(std::shared_ptr<const EffectData> a_data) {
  if (!a_data) return nullptr;
  switch (a_data->type) {
    case EffectData::EType::ATTRIBUTE_MODIFIER: return std::make_shared<EffectAttrbuteMF>(std::move(a_data));
    case EffectData::EType::SPAWN_OBJECT: return std::make_shared<EffectSpawnObject>(std::move(a_data));
    case EffectData::EType::ATTRIBUTE_MAX_VALUE_MODIFIER: return std::make_shared<EffectAttributeMaxValueMF>(std::move(a_data));
    default: return nullptr;
  }
}

}  // namespace Ferrule
