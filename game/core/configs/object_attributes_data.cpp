/*
 * Looks up attributes and modifiers by list position or by attribute id. Lookups return copies and
 * give a default element when nothing matches, so callers cannot tell a miss from a stored
 * all-zero element.
 */
#include "game/core/configs/object_attributes_data.h"

namespace game {
namespace {

template <class T>
T AtIndex(const std::optional<std::vector<T>>& a_list, std::int32_t a_index) {
  // The list is tested before it is read and the sign before the cast, since a negative index
  // would turn into a huge unsigned one.
  if (!a_list || a_index < 0 || static_cast<std::size_t>(a_index) >= a_list->size()) return T{};
  return (*a_list)[static_cast<std::size_t>(a_index)];
}

}  // namespace

Ferrule::Attribute ObjectAttributesData::GetAttribute(std::int32_t a_index) const { return AtIndex(attributes, a_index); }

Ferrule::AttributeModifier ObjectAttributesData::GetAttributeModifier(std::int32_t a_index) const {
  return AtIndex(modifiers, a_index);
}

Ferrule::Attribute ObjectAttributesData::GetAttributeById(std::int32_t a_attributeId) const {
  if (attributes) {
    for (const Ferrule::Attribute& attribute : *attributes) {
      if (attribute.id == a_attributeId) return attribute;
    }
  }
  return {};
}

Ferrule::AttributeModifier ObjectAttributesData::GetAttributeModifierById(std::int32_t a_attributeId) const {
  if (modifiers) {
    for (const Ferrule::AttributeModifier& modifier : *modifiers) {
      if (modifier.attribute == a_attributeId) return modifier;
    }
  }
  return {};
}

}  // namespace game
