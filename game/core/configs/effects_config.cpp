/*
 * Reads effect definitions and hands them to the framework's table. Each effect's kind is settled
 * before its payload, because the kind decides how the payload entries are checked. The inherited
 * Build runs last, over the complete list.
 */
#include "game/core/configs/effects_config.h"

#include <memory>
#include <optional>
#include <string>

#include <fmt/format.h>

namespace game {

EffectsConfig EffectsConfig::Read(const ConfigNode& a_root) {
  ConfigObject root(a_root);
  EffectsConfig table;
  table.allEffects.emplace();
  for (const ConfigNode& element : root.Get("allEffects").AsArray()) {
    ConfigObject object(element);
    auto effect = std::make_shared<EffectData>();
    const ConfigNode id = object.Get("id");
    effect->id = id.AsId();
    // Repeats are refused here because Build stops adding effects at the first one, which would
    // leave later effects out of reach.
    for (const std::shared_ptr<EffectData>& earlier : *table.allEffects) {
      if (earlier->id == effect->id) id.Fail(fmt::format("the effect \"{}\" is listed twice", effect->id));
    }
    const ConfigNode type = object.Get("type");
    const std::int32_t kind = type.AsInt();
    // The range is checked while the value is still a plain integer, before the cast to the enum.
    if (kind < 0 || kind > static_cast<std::int32_t>(EffectData::EType::PLACEHOLDER_4)) {
      type.Fail(fmt::format("{} is not an effect kind (0 to 5)", kind));
    }
    effect->type = static_cast<EffectData::EType>(kind);
    effect->duration = object.Float("duration");
    // A missing payload stays unset, whereas an empty array becomes a payload with no entries.
    if (const std::optional<ConfigNode> payload = object.Find("payload")) {
      effect->payload.emplace();
      for (const ConfigNode& entry : payload->AsArray()) {
        const std::string text = entry.AsString();
        if (effect->type == EffectData::EType::SPAWN_OBJECT && text.empty()) entry.Fail("a spawned object needs a template address");
        const bool modifies = effect->type == EffectData::EType::ATTRIBUTE_MODIFIER ||
                              effect->type == EffectData::EType::ATTRIBUTE_MAX_VALUE_MODIFIER;
        // The parse result is only tested; the entry is stored as text.
        if (modifies && !EffectData::ParseModifier(text)) {
          entry.Fail(fmt::format("\"{}\" is not a modifier \"attribute|type|value[|flags]\"", text));
        }
        effect->payload->push_back(text);
      }
    }
    object.Finish();
    table.allEffects->push_back(std::move(effect));
  }
  root.Finish();
  table.Build();
  return table;
}

}  // namespace game
