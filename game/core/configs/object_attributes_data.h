#pragma once
// ObjectAttributesData: the float attributes and attribute modifiers of one item at one
// level, built fresh by the item attribute table for every lookup and owned by the caller.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/attributes/attribute.h"
#include "framework/attributes/attribute_modifier.h"

namespace game {

struct ObjectAttributesData {
  std::string typeIdPair;  // the table key the record was built from
  std::optional<std::vector<Ferrule::Attribute>> attributes;
  std::optional<std::vector<Ferrule::AttributeModifier>> modifiers;
  std::string payload;

  // The element at a list index; all zero when the list is missing or the index is outside.
  Ferrule::Attribute GetAttribute(std::int32_t a_index) const;
  Ferrule::AttributeModifier GetAttributeModifier(std::int32_t a_index) const;
  // The first element of an attribute id; all zero when there is none.
  Ferrule::Attribute GetAttributeById(std::int32_t a_attributeId) const;
  Ferrule::AttributeModifier GetAttributeModifierById(std::int32_t a_attributeId) const;

  bool operator==(const ObjectAttributesData&) const = default;
};

}  // namespace game
