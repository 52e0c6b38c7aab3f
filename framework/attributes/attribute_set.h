#pragma once
// AttributeSet: the float and big attributes of one unit, changed only through modifiers.
// Before a modifier is applied its pre-change event hands it out by reference, and a
// listener may rewrite any of its fields; the modifier as it then stands is applied and
// reported by the change event. Records are plain values: lookups hand out copies.

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "framework/attributes/attribute.h"
#include "framework/attributes/attribute_modifier.h"
#include "framework/attributes/big_attribute.h"
#include "platform/engine/core/component.h"
#include "platform/engine/events/event.h"

namespace Ferrule {

class AttributeSet : public engine::Component {
 public:
  using Attributes = std::unordered_map<std::int32_t, Attribute>;
  using BigAttributes = std::unordered_map<std::int32_t, BigAttribute>;

  AttributeSet() = default;

  // After a float attribute was added (with the all-zero modifier) or changed.
  engine::Event<const Attribute&, const AttributeModifier&> e_onAttributeChange;
  // Before a float modifier is applied; the listener may change it.
  engine::Event<AttributeModifier&> e_onPreAttributeChange;
  engine::Event<const BigAttribute&, const BigAttributeModifier&> e_onBigAttributeChange;
  engine::Event<BigAttributeModifier&> e_onPreBigAttributeChange;

  // False, without a message, for an invalid modifier or an attribute the set lacks; false
  // when the (possibly rewritten) modifier does not apply, with nothing stored and no event.
  bool ApplyAttributeModifier(AttributeModifier a_mf);
  // The same on the attribute's maximum; a missing attribute logs
  // "There is not atribute in set: {0}".
  bool ApplyAttributeMaxValueModifier(AttributeModifier a_mf);
  bool ApplyBigAttributeModifier(BigAttributeModifier a_mf);

  // Replace the whole table with the list (an empty list logs and keeps the old one);
  // elements that cannot be added are logged and skipped.
  void AddAttributes(const std::vector<Attribute>& a_list);
  void AddBigAttributes(const std::vector<BigAttribute>& a_list);
  // False for an id of 0 or less, and with a logged error for an id already present.
  bool AddAttribute(const Attribute& a_attrib);
  bool AddBigAttribute(const BigAttribute& a_attrib);
  // Replaces the attribute of that id (or adds it); false for an id of 0 or less.
  bool SetAttribute(const Attribute& a_attrib);
  bool SetBigAttribute(const BigAttribute& a_attrib);
  // No event.
  bool RemoveAttribute(std::int32_t a_id);
  bool RemoveBigAttribute(std::int32_t a_id);

  bool HasAttribute(std::int32_t a_id) const { return m_attribs && m_attribs->contains(a_id); }
  bool HasBigAttribute(std::int32_t a_id) const { return m_bigAttributes && m_bigAttributes->contains(a_id); }
  // A copy of the record, or the all-zero record (id 0) when absent.
  Attribute GetAttribute(std::int32_t a_id) const;
  BigAttribute GetBigAttribute(std::int32_t a_id) const;
  float GetAttributeValue(std::int32_t a_id) const;
  mpz_class GetBigAttributeValue(std::int32_t a_id) const;

 private:
  std::optional<Attributes> m_attribs;         // absent until the first add
  std::optional<BigAttributes> m_bigAttributes;
};

}  // namespace Ferrule
