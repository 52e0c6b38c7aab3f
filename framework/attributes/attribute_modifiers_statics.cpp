/*
 * Works out new float modifiers from existing ones and converts them to the big form, without
 * touching any attribute. The functions hold no state and return results by value. Failure shows
 * in the result, as an all-zero or unchanged modifier or a zero big value, and only some failures
 * are also logged.
 */
#include "framework/attributes/attribute_modifiers_statics.h"

#include <cmath>

#include "platform/engine/log/log.h"

namespace Ferrule {

AttributeModifier AttributeModifiersStatics::Combine(const AttributeModifier& a_one, const AttributeModifier& a_two) {
  if (!IsValid(a_one) || !IsValid(a_two) || a_one.attribute != a_two.attribute) return {};
  if (a_one.type == EModifierType::SET || a_two.type == EModifierType::SET) {
    engine::Log::Error("Don't allow to combine SET type Attribute Modifiers!");
    return {};
  }
  AttributeModifier combined = a_one;
  const bool bothAdd = a_one.type == EModifierType::ADD && a_two.type == EModifierType::ADD;
  // Mixed types multiply and keep the first type: ADD 2 with MULTIPLY 3 gives ADD 6, while
  // MULTIPLY 2 with ADD 3 gives MULTIPLY 6. The order of the arguments therefore matters.
  combined.value = bothAdd ? a_one.value + a_two.value : a_one.value * a_two.value;
  combined.flags = a_one.flags | a_two.flags;
  return combined;
}

AttributeModifier AttributeModifiersStatics::Combined(const AttributeModifier& a_original,
                                                      const std::vector<AttributeModifier>& a_combineWith) {
  if (!IsValid(a_original)) return a_original;
  AttributeModifier result = a_original;
  // Once a step fails, result is the all-zero modifier, whose type NONE makes every later Combine
  // fail too; the fold cannot recover.
  for (const AttributeModifier& next : a_combineWith) result = Combine(result, next);
  return result;
}

AttributeModifier AttributeModifiersStatics::Revert(const AttributeModifier& a_original) {
  if (!IsValid(a_original)) return a_original;
  AttributeModifier reverted = a_original;
  switch (a_original.type) {
    case EModifierType::MULTIPLY:
      // Guards the division: 1 / 0 would put an infinite factor into the result.
      if (a_original.value == 0.0f) {
        engine::Log::Error("Multiply value is 0!");
      } else {
        reverted.value = 1.0f / a_original.value;
      }
      break;
    case EModifierType::ADD:
      reverted.value = -a_original.value;
      break;
    default:
      engine::Log::Error("Unable to generate Revert for AttributeModifier type: " + ModifierTypeName(a_original.type));
      break;
  }
  return reverted;
}

BigAttributeModifier AttributeModifiersStatics::ToBigAttributeModifier(const AttributeModifier& a_original) {
  BigAttributeModifier big;
  big.attribute = a_original.attribute;
  big.type = a_original.type;
  big.flags = a_original.flags;
  big.divider = 100000;
  // Single precision on purpose: 0.7f x 100000 is 70000.0f, where double arithmetic
  // would give 69999.99.
  const float scaled = a_original.value * 100000.0f;
  // A finite input can still overflow here: 1e35f x 100000 exceeds the float range. GMP cannot
  // represent infinity or NaN, so big.value then keeps its initial 0 while the type, flags and
  // divider remain set.
  if (std::isfinite(scaled)) {
    // A big integer takes the truncated value exactly, whatever its size.
    big.value = mpz_class(static_cast<double>(std::trunc(scaled)));
  } else {
    engine::Log::Error("ToBigAttributeModifier -> value is not a finite number!");
  }
  return big;
}

}  // namespace Ferrule
