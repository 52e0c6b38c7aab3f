#pragma once
// AttributeModifiersStatics: validity and flag tests, combination, reversal and the
// conversion of float modifiers to big ones.

#include <vector>

#include "framework/attributes/attribute_modifier.h"

namespace Ferrule {

struct AttributeModifiersStatics {
  static bool IsValid(const AttributeModifier& a_mf) { return a_mf.type != EModifierType::NONE && a_mf.attribute != -1; }
  static bool IsValid(const BigAttributeModifier& a_mf) { return a_mf.type != EModifierType::NONE && a_mf.attribute != -1; }

  template <class Modifier>
  static bool ClampAttribute(const Modifier& a_mf) { return HasFlag(a_mf.flags, EPayloadFlags::CLAMP); }
  template <class Modifier>
  static bool Crit(const Modifier& a_mf) { return HasFlag(a_mf.flags, EPayloadFlags::CRIT); }
  template <class Modifier>
  static bool RoundToInt(const Modifier& a_mf) { return HasFlag(a_mf.flags, EPayloadFlags::ROUND); }
  template <class Modifier>
  static bool Overflow(const Modifier& a_mf) { return HasFlag(a_mf.flags, EPayloadFlags::OVERFLOW); }

  // One modifier equal to both: attribute and type of a_one, the sum of the values when
  // both are ADD, else their product, the flags of both. The all-zero modifier unless both
  // are valid and for one attribute; SET takes no part (logged).
  static AttributeModifier Combine(const AttributeModifier& a_one, const AttributeModifier& a_two);
  // Combine folded over the list, starting from a_original (returned as it is when invalid).
  static AttributeModifier Combined(const AttributeModifier& a_original, const std::vector<AttributeModifier>& a_combineWith);
  // The modifier that undoes a_original: MULTIPLY by 1 / value, ADD of -value. SET and
  // other types have none (logged, value kept); a MULTIPLY by 0 stays 0 (logged).
  static AttributeModifier Revert(const AttributeModifier& a_original);
  // value x 100000 in single precision, truncated toward zero, over a divider of 100000.
  static BigAttributeModifier ToBigAttributeModifier(const AttributeModifier& a_original);
};

}  // namespace Ferrule
