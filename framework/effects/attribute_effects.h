#pragma once
// The two modifier kinds of effects. Each reads its modifiers from the payload when it is
// made (entries that do not parse, and modifiers of attribute -1, are left out), applies
// them in order to a set when added and applies their reverts in order when removed. A SET
// modifier has no revert: removing applies it again (the attribute operations log that).
//
//   EffectAttrbuteMF           changes attribute values (AttributeSet::ApplyAttributeModifier)
//   EffectAttributeMaxValueMF  changes attribute maximums (ApplyAttributeMaxValueModifier)
//
// A set that lacks an attribute is reported by those operations; the effect goes on with
// the next modifier.

#include <memory>
#include <vector>

#include "framework/attributes/attribute_modifier.h"
#include "framework/effects/effect.h"

namespace Ferrule {

class EffectAttrbuteMF : public AEffect {
 public:
  explicit EffectAttrbuteMF(std::shared_ptr<const EffectData> a_data);

  const std::vector<AttributeModifier>& Modifiers() const { return m_mfs; }

  void OnAdd(AttributeSet& a_unit) override;
  void OnRemove(AttributeSet& a_unit) override;

 private:
  std::vector<AttributeModifier> m_mfs;
};

class EffectAttributeMaxValueMF : public AEffect {
 public:
  explicit EffectAttributeMaxValueMF(std::shared_ptr<const EffectData> a_data);

  const std::vector<AttributeModifier>& Modifiers() const { return m_mfs; }

  void OnAdd(AttributeSet& a_unit) override;
  void OnRemove(AttributeSet& a_unit) override;

 private:
  std::vector<AttributeModifier> m_mfs;
};

}  // namespace Ferrule
