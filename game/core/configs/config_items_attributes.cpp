/*
 * Reads level curves for items, indexes them by id and evaluates them on demand. Loading runs from
 * the table's Read through ReadCurves and ReadCurve, which refuse bad values by throwing, and ends
 * in Build. A lookup goes through Find to an entry, whose Get evaluates each curve at the item's
 * amount. The index stores positions in data rather than pointers, so it has to be rebuilt
 * whenever entries are added, removed or reordered.
 */
#include "game/core/configs/config_items_attributes.h"

#include <fmt/format.h>

#include "game/core/constants/constants.h"
#include "platform/engine/log/log.h"

namespace game {
namespace {

using Curve = ItemAttributesLevelsData::AttributeLevelsData;

// Failures are raised on the field's own node, so the message carries the path of the bad value
// rather than that of the whole curve. Fail throws, so a curve that breaks a rule is never
// returned.
Curve ReadCurve(const ConfigNode& a_node, bool a_modifier) {
  ConfigObject object(a_node);
  Curve curve;
  const ConfigNode attribute = object.Get("attribId");
  curve.attribId = attribute.AsInt();
  if (curve.attribId < static_cast<std::int32_t>(Constants::EAttributes::HEALTH) ||
      curve.attribId > static_cast<std::int32_t>(Constants::EAttributes::ATTACK_RANGE)) {
    attribute.Fail(fmt::format("{} is not an attribute id (1 to 5)", curve.attribId));
  }
  if (a_modifier) {
    const ConfigNode type = object.Get("modifierType");
    curve.modifierType = type.AsInt();
    if (curve.modifierType < static_cast<std::int32_t>(Ferrule::EModifierType::ADD) ||
        curve.modifierType > static_cast<std::int32_t>(Ferrule::EModifierType::SET)) {
      type.Fail(fmt::format("{} is not a modifier type (1 ADD, 2 MULTIPLY, 3 SET)", curve.modifierType));
    }
  } else {
    // An attribute curve may still carry the field. Reading it here marks it as known, so Finish
    // accepts it, but its value is not range-checked.
    curve.modifierType = object.IntOr("modifierType", 0);
  }
  const ConfigNode function = object.Get("attributeValueFunction");
  curve.attributeValueFunction = ReadQuadratic(function);
  // A factor of zero is refused when applied and a negative one flips a stat, so a
  // multiplier has to stay above zero at every level.
  const Ferrule::QuadraticFunction& f = curve.attributeValueFunction;
  // At level 0 the curve equals c, and with a and b not negative it cannot fall as the level
  // rises: a 0, b 0.1, c 1 gives 1.3 at level 3. With b -0.1 and c 0.5 it would reach zero at
  // level 5.
  if (curve.modifierType == static_cast<std::int32_t>(Ferrule::EModifierType::MULTIPLY) &&
      (f.c <= 0.0f || f.a < 0.0f || f.b < 0.0f)) {
    function.Fail("a MULTIPLY curve must stay above zero at every level (c > 0, a and b not negative)");
  }
  object.Finish();
  return curve;
}

// A missing or null list gives nullopt, while an empty array gives an empty vector. One bad
// element throws and discards the whole list.
std::optional<std::vector<Curve>> ReadCurves(ConfigObject& a_object, std::string_view a_key, bool a_modifier) {
  const std::optional<ConfigNode> list = a_object.Find(a_key);
  if (!list) return std::nullopt;
  std::vector<Curve> curves;
  for (const ConfigNode& element : list->AsArray()) curves.push_back(ReadCurve(element, a_modifier));
  return curves;
}

}  // namespace

// The attribute starts full, as current and max take the same value. With a 3, b 5, c 2 at level 2
// that is 12 + 10 + 2 = 24.
Ferrule::Attribute Curve::GetAttribute(std::int32_t a_level) const {
  const float value = attributeValueFunction.Value(static_cast<float>(a_level));
  Ferrule::Attribute attribute;
  attribute.id = attribId;
  attribute.minValue = 0.0f;
  attribute.maxValue = value;
  attribute.currentValue = value;
  return attribute;
}

Ferrule::AttributeModifier Curve::GetModifier(std::int32_t a_level) const {
  Ferrule::AttributeModifier modifier;
  modifier.attribute = attribId;
  // The cast is unchecked. Read guarantees a value from ADD to SET, but code that fills data by
  // hand must keep to that range itself.
  modifier.type = static_cast<Ferrule::EModifierType>(modifierType);
  modifier.value = attributeValueFunction.Value(static_cast<float>(a_level));
  modifier.flags = Ferrule::EPayloadFlags::NONE;
  return modifier;
}

// Both lists are created before the curves are looked at, so a caller gets an empty list, not a
// missing one, when the entry has no curves of that kind. Curve order is kept.
ObjectAttributesData ItemAttributesLevelsData::Get(std::int32_t a_level) const {
  ObjectAttributesData record;
  record.typeIdPair = id;
  record.attributes.emplace();
  record.modifiers.emplace();
  if (attributeLevels) {
    for (const Curve& curve : *attributeLevels) record.attributes->push_back(curve.GetAttribute(a_level));
  }
  if (modifierLevels) {
    for (const Curve& curve : *modifierLevels) record.modifiers->push_back(curve.GetModifier(a_level));
  }
  return record;
}

void Config_ItemsAttributes::Build() {
  if (!data) return;
  m_dataTable.emplace();
  for (std::size_t index = 0; index < data->size(); ++index) {
    const std::string& id = (*data)[index].id;
    // emplace leaves an existing key alone, so the first entry keeps the id. The loop goes on
    // after the error, so later entries are still indexed.
    if (!m_dataTable->emplace(id, index).second) engine::Log::Error("Duplicate type ID: " + id);
  }
}

const ItemAttributesLevelsData* Config_ItemsAttributes::Find(std::string_view a_typeIdPair) const {
  if (!m_dataTable || !data) return nullptr;
  const auto it = m_dataTable->find(std::string(a_typeIdPair));
  // data is public and can shrink after Build, so the stored position is checked again. The
  // returned pointer is into data and dies when that vector reallocates.
  if (it == m_dataTable->end() || it->second >= data->size()) return nullptr;
  return &(*data)[it->second];
}

std::optional<ObjectAttributesData> Config_ItemsAttributes::Get(const Ferrule::Item& a_item) const {
  const ItemAttributesLevelsData* entry = Find(a_item.TypeIDPair());
  if (!entry) return std::nullopt;
  return entry->Get(a_item.amount);
}

Config_ItemsAttributes Config_ItemsAttributes::Read(const ConfigNode& a_root) {
  ConfigObject root(a_root);
  Config_ItemsAttributes table;
  table.data.emplace();
  std::unordered_map<std::string, std::size_t> seen;
  for (const ConfigNode& element : root.Get("data").AsArray()) {
    ConfigObject object(element);
    ItemAttributesLevelsData entry;
    const ConfigNode id = object.Get("id");
    entry.id = id.AsId();
    // Repeats are caught here, before Build, so a repeated id in a configuration refuses the whole
    // table instead of only being logged.
    if (!seen.emplace(entry.id, table.data->size()).second) id.Fail("\"" + entry.id + "\" is listed twice");
    entry.attributeLevels = ReadCurves(object, "attributeLevels", false);
    entry.modifierLevels = ReadCurves(object, "modifierLevels", true);
    object.Finish();
    table.data->push_back(std::move(entry));
  }
  root.Finish();
  table.Build();
  return table;
}

}  // namespace game
