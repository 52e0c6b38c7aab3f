#pragma once
// EffectsConfig: the definitions of timed effects and their payloads: attribute modifiers
// ("attribute|type|value[|flags]") for the modifier kinds, template addresses for spawned
// objects.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/attributes/attribute_modifier.h"
#include "game/core/configs/config_reader.h"

namespace game {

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
  float duration = 0.0f;  // above 0 a timed effect, else applied once
  std::optional<std::vector<std::string>> payload;

  // One payload entry "attribute|type|value[|flags]": the attribute an integer, the type a
  // modifier type name or number, the value a float (a comma reads as the decimal point),
  // the flags names or numbers joined by "," (unknown ones skipped; read only when there
  // are exactly four fields). None when the entry does not parse.
  static std::optional<Ferrule::AttributeModifier> ParseModifier(std::string_view a_entry);
};

class EffectsConfig {
 public:
  std::optional<std::vector<EffectData>> allEffects;

  // A new index in list order; a repeated id logs an error and stops the filling there.
  void Build();
  // The definition of an id (the table's own; copy it to keep it); null when the table was
  // never built or the id is absent.
  const EffectData* Get(std::string_view a_id) const;

  // Reads {"allEffects":[effect,...]}; refuses repeated ids, unknown kinds, modifier
  // entries that do not parse, empty template addresses and durations that are not finite.
  static EffectsConfig Read(const ConfigNode& a_root);

 private:
  std::optional<std::unordered_map<std::string, std::size_t>> m_dataTable;
};

}  // namespace game
