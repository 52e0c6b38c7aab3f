/*
 * Holds float and big-integer records in two tables keyed by id and carries modifiers to them. An
 * apply checks the modifier, copies the record, raises the pre-change event, lets the copy apply
 * the modifier, writes the copy back and raises the change event, so a refusal on the way leaves
 * the stored record as it was. Adding raises the change event alone, with a default modifier.
 * Either table may be absent, so reads go through HasAttribute or HasBigAttribute first.
 */
#include "framework/attributes/attribute_set.h"

#include <fmt/format.h>

#include "framework/attributes/attribute_modifiers_statics.h"
#include "platform/engine/log/log.h"

namespace Ferrule {

using Statics = AttributeModifiersStatics;

bool AttributeSet::ApplyAttributeModifier(AttributeModifier a_mf) {
  if (!Statics::IsValid(a_mf) || !HasAttribute(a_mf.attribute)) return false;
  // Work on a copy: if ApplyAttributeMF refuses, nothing has to be undone in the table.
  Attribute attribute = m_attribs->at(a_mf.attribute);
  e_onPreAttributeChange.Raise(a_mf);
  // The checks above saw the modifier before the listeners did, so the record checks it again. A
  // listener that turns attribute 1 into 2 gets false here, because the copy in hand is still
  // record 1.
  if (!attribute.ApplyAttributeMF(a_mf)) return false;
  (*m_attribs)[attribute.id] = attribute;
  // Raised after the store, so a listener that reads the set finds the new value.
  e_onAttributeChange.Raise(attribute, a_mf);
  return true;
}

bool AttributeSet::ApplyAttributeMaxValueModifier(AttributeModifier a_mf) {
  if (!Statics::IsValid(a_mf)) return false;
  if (!HasAttribute(a_mf.attribute)) {
    engine::Log::Error(fmt::format("There is not atribute in set: {}", a_mf.attribute), this);
    return false;
  }
  Attribute attribute = m_attribs->at(a_mf.attribute);
  e_onPreAttributeChange.Raise(a_mf);
  if (!attribute.ApplyAttributeMaxValueMF(a_mf)) return false;
  (*m_attribs)[attribute.id] = attribute;
  e_onAttributeChange.Raise(attribute, a_mf);
  return true;
}

bool AttributeSet::ApplyBigAttributeModifier(BigAttributeModifier a_mf) {
  if (!Statics::IsValid(a_mf) || !HasBigAttribute(a_mf.attribute)) return false;
  BigAttribute attribute = m_bigAttributes->at(a_mf.attribute);
  e_onPreBigAttributeChange.Raise(a_mf);
  if (!attribute.ApplyAttributeMF(a_mf)) return false;
  (*m_bigAttributes)[attribute.id] = attribute;
  e_onBigAttributeChange.Raise(attribute, a_mf);
  return true;
}

bool AttributeSet::AddAttribute(const Attribute& a_attrib) {
  if (a_attrib.id <= 0) return false;
  if (HasAttribute(a_attrib.id)) {
    engine::Log::Error(fmt::format("Already has attribute: {}", a_attrib.id));
    return false;
  }
  if (!m_attribs) m_attribs.emplace();
  const Attribute stored = a_attrib;  // a_attrib may live in the table being replaced
  (*m_attribs)[stored.id] = stored;
  e_onAttributeChange.Raise(stored, AttributeModifier{});
  return true;
}

bool AttributeSet::AddBigAttribute(const BigAttribute& a_attrib) {
  if (a_attrib.id <= 0) return false;
  if (HasBigAttribute(a_attrib.id)) {
    engine::Log::Error(fmt::format("Already has big attribute: {}", a_attrib.id));
    return false;
  }
  if (!m_bigAttributes) m_bigAttributes.emplace();
  const BigAttribute stored = a_attrib;
  (*m_bigAttributes)[stored.id] = stored;
  e_onBigAttributeChange.Raise(stored, BigAttributeModifier{});
  return true;
}

void AttributeSet::AddAttributes(const std::vector<Attribute>& a_list) {
  if (a_list.empty()) {
    engine::Log::Error("Bad attributes list parameter!", this);
    return;
  }
  const std::vector<Attribute> list = a_list;  // the caller's list may be one of our own
  // The old table goes before the first add, so a listener called during the loop sees just the
  // elements added so far. Of two elements with one id the first is kept, since AddAttribute
  // refuses the second.
  m_attribs.emplace();
  for (const Attribute& attribute : list) {
    if (!AddAttribute(attribute)) engine::Log::Error(fmt::format("Unable to add attribute {} -> skip...", attribute.id));
  }
}

void AttributeSet::AddBigAttributes(const std::vector<BigAttribute>& a_list) {
  if (a_list.empty()) {
    engine::Log::Error("Bad big attributes list parameter!", this);
    return;
  }
  const std::vector<BigAttribute> list = a_list;
  m_bigAttributes.emplace();
  for (const BigAttribute& attribute : list) {
    if (!AddBigAttribute(attribute)) {
      engine::Log::Error(fmt::format("Unable to add big attribute {} -> skip...", attribute.id));
    }
  }
}

bool AttributeSet::SetAttribute(const Attribute& a_attrib) {
  if (a_attrib.id <= 0) return false;
  // The copy must precede the removal: a_attrib may refer to the very record that RemoveAttribute
  // erases. The removal is needed because AddAttribute refuses an id already present.
  const Attribute attribute = a_attrib;
  if (HasAttribute(attribute.id) && !RemoveAttribute(attribute.id)) return false;
  return AddAttribute(attribute);
}

bool AttributeSet::SetBigAttribute(const BigAttribute& a_attrib) {
  if (a_attrib.id <= 0) return false;
  const BigAttribute attribute = a_attrib;
  if (HasBigAttribute(attribute.id) && !RemoveBigAttribute(attribute.id)) return false;
  return AddBigAttribute(attribute);
}

// erase returns the number of records removed, so a second removal of one id gives false.
bool AttributeSet::RemoveAttribute(std::int32_t a_id) { return m_attribs && m_attribs->erase(a_id) > 0; }

bool AttributeSet::RemoveBigAttribute(std::int32_t a_id) { return m_bigAttributes && m_bigAttributes->erase(a_id) > 0; }

Attribute AttributeSet::GetAttribute(std::int32_t a_id) const {
  return HasAttribute(a_id) ? m_attribs->at(a_id) : Attribute{};
}

BigAttribute AttributeSet::GetBigAttribute(std::int32_t a_id) const {
  return HasBigAttribute(a_id) ? m_bigAttributes->at(a_id) : BigAttribute{};
}

// 0 can also be a real current value; HasAttribute tells it from a missing record.
float AttributeSet::GetAttributeValue(std::int32_t a_id) const {
  return HasAttribute(a_id) ? m_attribs->at(a_id).currentValue : 0.0f;
}

mpz_class AttributeSet::GetBigAttributeValue(std::int32_t a_id) const {
  return HasBigAttribute(a_id) ? m_bigAttributes->at(a_id).value : mpz_class(0);
}

}  // namespace Ferrule
