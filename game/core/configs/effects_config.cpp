#include "game/core/configs/effects_config.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <fmt/format.h>

#include "platform/engine/log/log.h"

namespace game {
namespace {

using Ferrule::EModifierType;
using Ferrule::EPayloadFlags;

std::vector<std::string_view> Split(std::string_view a_text, char a_separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = a_text.find(a_separator, start);
    if (end == std::string_view::npos) {
      parts.push_back(a_text.substr(start));
      return parts;
    }
    parts.push_back(a_text.substr(start, end - start));
    start = end + 1;
  }
}

std::string_view Trim(std::string_view a_text) {
  while (!a_text.empty() && std::isspace(static_cast<unsigned char>(a_text.front()))) a_text.remove_prefix(1);
  while (!a_text.empty() && std::isspace(static_cast<unsigned char>(a_text.back()))) a_text.remove_suffix(1);
  return a_text;
}

std::optional<std::int32_t> ParseInt(std::string_view a_text) {
  a_text = Trim(a_text);
  if (!a_text.empty() && a_text.front() == '+') a_text.remove_prefix(1);
  std::int32_t value = 0;
  const char* end = a_text.data() + a_text.size();
  const auto [stop, error] = std::from_chars(a_text.data(), end, value);
  if (a_text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// A float with a point as decimal separator whatever the process locale: from_chars
// reads the C form only.
std::optional<float> ParseFloat(std::string_view a_text) {
  std::string text(Trim(a_text));
  std::replace(text.begin(), text.end(), ',', '.');
  std::string_view view = text;
  if (!view.empty() && view.front() == '+') view.remove_prefix(1);
  float value = 0.0f;
  const char* end = view.data() + view.size();
  const auto [stop, error] = std::from_chars(view.data(), end, value);
  if (view.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// A name of the enumeration, or its number.
template <class Enum, std::size_t N>
std::optional<Enum> ParseEnum(std::string_view a_text, const std::pair<std::string_view, Enum> (&a_names)[N]) {
  a_text = Trim(a_text);
  for (const auto& [name, value] : a_names) {
    if (name == a_text) return value;
  }
  if (const std::optional<std::int32_t> number = ParseInt(a_text)) return static_cast<Enum>(*number);
  return std::nullopt;
}

constexpr std::pair<std::string_view, EModifierType> kTypes[] = {
    {"NONE", EModifierType::NONE}, {"ADD", EModifierType::ADD}, {"MULTIPLY", EModifierType::MULTIPLY}, {"SET", EModifierType::SET}};

constexpr std::pair<std::string_view, EPayloadFlags> kFlags[] = {
    {"NONE", EPayloadFlags::NONE},   {"CLAMP", EPayloadFlags::CLAMP}, {"CRIT", EPayloadFlags::CRIT},
    {"FIRE", EPayloadFlags::FIRE},   {"ICE", EPayloadFlags::ICE},     {"ROUND", EPayloadFlags::ROUND},
    {"RANGE", EPayloadFlags::RANGE}, {"MELEE", EPayloadFlags::MELEE}, {"OVERFLOW", EPayloadFlags::OVERFLOW}};

}  // namespace

std::optional<Ferrule::AttributeModifier> EffectData::ParseModifier(std::string_view a_entry) {
  if (a_entry.empty()) return std::nullopt;
  const std::vector<std::string_view> fields = Split(a_entry, '|');
  if (fields.size() < 3) return std::nullopt;
  const std::optional<std::int32_t> attribute = ParseInt(fields[0]);
  const std::optional<EModifierType> type = ParseEnum(fields[1], kTypes);
  const std::optional<float> value = ParseFloat(fields[2]);
  if (!attribute || !type || !value) return std::nullopt;
  Ferrule::AttributeModifier modifier;
  modifier.attribute = *attribute;
  modifier.type = *type;
  modifier.value = *value;
  if (fields.size() == 4) {
    for (std::string_view flag : Split(fields[3], ',')) {
      if (const std::optional<EPayloadFlags> parsed = ParseEnum(flag, kFlags)) modifier.flags = modifier.flags | *parsed;
    }
  }
  return modifier;
}

void EffectsConfig::Build() {
  if (!allEffects) return;
  m_dataTable.emplace();
  for (std::size_t index = 0; index < allEffects->size(); ++index) {
    const std::string& id = (*allEffects)[index].id;
    if (!m_dataTable->emplace(id, index).second) {
      engine::Log::Error(fmt::format("Effect \"{}\" is configured twice; later effects were not added.", id));
      return;
    }
  }
}

const EffectData* EffectsConfig::Get(std::string_view a_id) const {
  if (!m_dataTable || !allEffects) return nullptr;
  const auto it = m_dataTable->find(std::string(a_id));
  if (it == m_dataTable->end() || it->second >= allEffects->size()) return nullptr;
  return &(*allEffects)[it->second];
}

EffectsConfig EffectsConfig::Read(const ConfigNode& a_root) {
  ConfigObject root(a_root);
  EffectsConfig table;
  table.allEffects.emplace();
  for (const ConfigNode& element : root.Get("allEffects").AsArray()) {
    ConfigObject object(element);
    EffectData effect;
    const ConfigNode id = object.Get("id");
    effect.id = id.AsId();
    for (const EffectData& earlier : *table.allEffects) {
      if (earlier.id == effect.id) id.Fail(fmt::format("the effect \"{}\" is listed twice", effect.id));
    }
    const ConfigNode type = object.Get("type");
    const std::int32_t kind = type.AsInt();
    if (kind < 0 || kind > static_cast<std::int32_t>(EffectData::EType::PLACEHOLDER_4)) {
      type.Fail(fmt::format("{} is not an effect kind (0 to 5)", kind));
    }
    effect.type = static_cast<EffectData::EType>(kind);
    effect.duration = object.Float("duration");
    if (const std::optional<ConfigNode> payload = object.Find("payload")) {
      effect.payload.emplace();
      for (const ConfigNode& entry : payload->AsArray()) {
        const std::string text = entry.AsString();
        if (effect.type == EffectData::EType::SPAWN_OBJECT && text.empty()) entry.Fail("a spawned object needs a template address");
        const bool modifies = effect.type == EffectData::EType::ATTRIBUTE_MODIFIER ||
                              effect.type == EffectData::EType::ATTRIBUTE_MAX_VALUE_MODIFIER;
        if (modifies && !EffectData::ParseModifier(text)) {
          entry.Fail(fmt::format("\"{}\" is not a modifier \"attribute|type|value[|flags]\"", text));
        }
        effect.payload->push_back(text);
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
