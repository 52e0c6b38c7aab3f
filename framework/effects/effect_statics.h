#pragma once
// EffectStatics: makes the effect object of a definition, by its kind.

#include <memory>
#include <string_view>

#include "framework/effects/effect.h"
#include "framework/effects/effects_config.h"

namespace Ferrule {

struct EffectStatics {
  // The effect of a copy of the table's definition; null for an empty id, a missing table
  // or an id the table lacks.
  static std::shared_ptr<AEffect> Implementation(std::string_view a_effectId, const EffectsConfig* a_config);
  // The effect holding a_data itself: ATTRIBUTE_MODIFIER, SPAWN_OBJECT or
  // ATTRIBUTE_MAX_VALUE_MODIFIER; null for no definition and for the other kinds.
  static std::shared_ptr<AEffect> Implementation(std::shared_ptr<const EffectData> a_data);
};

}  // namespace Ferrule
