#pragma once
// Config_ItemsAttributes: the table that turns an item at a level into float attributes
// and attribute modifiers. Its entries are keyed by the item's type and id joined by "_"
// ("EQUIPMENT_MERGE_OBJECT" gives a gun's base damage, "UPGRADE_DAMAGE" the damage
// upgrade's modifier); the item's amount is the level.
//
// Rules: call Build after changing data (the loader does); records are built anew on every
// lookup and belong to the caller.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/attributes/attribute.h"
#include "framework/attributes/attribute_modifier.h"
#include "framework/items/item.h"
#include "framework/utils/curves.h"
#include "game/core/configs/config_reader.h"
#include "game/core/configs/object_attributes_data.h"

namespace game {

struct ItemAttributesLevelsData {
  // One curve: the value of an attribute, or of a modifier of it, as a function of the level.
  struct AttributeLevelsData {
    std::int32_t attribId = 0;      // a Constants::EAttributes value
    std::int32_t modifierType = 0;  // an EModifierType, read by modifier curves only
    Ferrule::QuadraticFunction attributeValueFunction;

    // {id attribId, min 0, max and current = the curve at the level}.
    Ferrule::Attribute GetAttribute(std::int32_t a_level) const;
    // {attribute attribId, type modifierType, value the curve at the level, no flags}.
    Ferrule::AttributeModifier GetModifier(std::int32_t a_level) const;
  };

  std::string id;  // the item's TypeIDPair
  std::optional<std::vector<AttributeLevelsData>> attributeLevels;
  std::optional<std::vector<AttributeLevelsData>> modifierLevels;

  ObjectAttributesData Get(std::int32_t a_level) const;
};

class Config_ItemsAttributes {
 public:
  std::optional<std::vector<ItemAttributesLevelsData>> data;

  // A new index in list order; a repeated id logs "Duplicate type ID: <id>" and the first
  // entry stays. Without data no index is built.
  void Build();
  // The record of the item at its amount as level; none without an index or an entry.
  std::optional<ObjectAttributesData> Get(const Ferrule::Item& a_item) const;
  const ItemAttributesLevelsData* Find(std::string_view a_typeIdPair) const;

  // Reads {"data":[...]} and refuses unknown attribute ids, modifier types other than ADD,
  // MULTIPLY and SET, repeated ids, and MULTIPLY curves that reach zero or below.
  static Config_ItemsAttributes Read(const ConfigNode& a_root);

 private:
  std::optional<std::unordered_map<std::string, std::size_t>> m_dataTable;
};

}  // namespace game
