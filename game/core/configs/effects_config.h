#pragma once
// EffectsConfig: the game's table of effect definitions, read from its configuration file
// onto the framework's table (Ferrule::EffectsConfig): attribute modifiers
// ("attribute|type|value[|flags]") for the modifier kinds, template addresses for spawned
// objects.

#include "framework/effects/effect_data.h"
#include "framework/effects/effects_config.h"
#include "game/core/configs/config_reader.h"

namespace game {

using EffectData = Ferrule::EffectData;

class EffectsConfig : public Ferrule::EffectsConfig {
 public:
  // Reads {"allEffects":[effect,...]} and builds the table; refuses repeated ids, unknown
  // kinds, modifier entries that do not parse, empty template addresses and durations that
  // are not finite.
  static EffectsConfig Read(const ConfigNode& a_root);
};

}  // namespace game
