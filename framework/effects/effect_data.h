#pragma once
// EffectData: the authored definition of one effect: its id (also the key under which a
// repeated effect stacks), its kind, its duration and its payload. The payload holds one
// entry per modifier for the two modifier kinds ("attribute|type|value[|flags]") and one
// template address per spawned object for SPAWN_OBJECT.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/attributes/attribute_modifier.h"

namespace Ferrule {

struct EffectData {
  enum class EType : std::int32_t {
    ATTRIBUTE_MODIFIER = 0,
    SPAWN_OBJECT = 1,
    ATTRIBUTE_MAX_VALUE_MODIFIER = 2,
    PLACEHODLER_2 = 3,  // kinds 3 to 5 make no effect
    PLACEHOLDER_3 = 4,
    PLACEHOLDER_4 = 5,
  };

  std::string id;
  EType type = EType::ATTRIBUTE_MODIFIER;
  float duration = 0.0f;  // seconds of game time; above 0 a timed effect, else applied once
  std::optional<std::vector<std::string>> payload;

  // A copy of a_source, or the empty definition when there is none.
  static EffectData CopyOf(const EffectData* a_source) { return a_source ? *a_source : EffectData(); }

  // One payload entry "attribute|type|value[|flags]": the attribute an integer, the type a
  // modifier type name or number, the value a float (a comma reads as the decimal point,
  // blanks around it are allowed), the flags names or numbers joined by "," (unknown ones
  // skipped; read only when there are exactly four fields). None when the entry does not
  // parse.
  static std::optional<AttributeModifier> ParseModifier(std::string_view a_entry);
};

}  // namespace Ferrule
