/*
 * Changes one attribute's value or its maximum by a modifier. Both apply operations first run
 * CheckModifier, then switch on the type. Value changes end in ClampValue, which either pulls the
 * value into the bounds or moves the bounds to the value; changes of the maximum bypass it and
 * write the fields directly.
 */
#include "framework/attributes/attribute.h"

#include <cmath>

#include "framework/attributes/attribute_messages.h"
#include "framework/attributes/attribute_modifiers_statics.h"
#include "platform/engine/log/log.h"

namespace Ferrule {
namespace {

using Statics = AttributeModifiersStatics;
namespace messages = attribute_messages;

// Validity and id, with the messages both apply operations log.
bool CheckModifier(const Attribute& a_attribute, const AttributeModifier& a_mf) {
  if (!Statics::IsValid(a_mf)) {
    engine::Log::Error(messages::kBadParameters);
    return false;
  }
  if (a_mf.attribute != a_attribute.id) {
    engine::Log::Error(messages::WrongModifier(a_mf.attribute, a_attribute.id));
    engine::Log::Error(messages::kBadParameters);
    return false;
  }
  return true;
}

}  // namespace

// With bounds 0 to 100 and a value that has reached 120, clamping gives 100; without clamping the
// value stays 120 and maxValue becomes 120, or stays 100 when overflow is allowed. Overflow has no
// effect while clamping, and none on the lower bound: an unclamped -5 makes minValue -5.
void Attribute::ClampValue(bool a_clampFlag, bool a_overflowAllowed) {
  if (a_clampFlag) {
    if (currentValue < minValue) {
      currentValue = minValue;
    } else if (currentValue > maxValue) {
      currentValue = maxValue;
    }
    return;
  }
  if (currentValue < minValue) minValue = currentValue;
  if (!a_overflowAllowed && currentValue > maxValue) maxValue = currentValue;
}

void Attribute::AddValue(float a_value, bool a_clampFlag, bool a_overflowAllowed) {
  currentValue += a_value;
  ClampValue(a_clampFlag, a_overflowAllowed);
}

void Attribute::SetValue(float a_value, bool a_clamp, bool a_overflowAllowed) {
  currentValue = a_value;
  ClampValue(a_clamp, a_overflowAllowed);
}

bool Attribute::MultiplyValue(float a_value, bool a_clampFlag, bool a_overflowAllowed, bool a_roundToInt) {
  // Tested before anything is written, so a refused factor leaves the value and the bounds as they
  // were.
  if (a_value == 0.0f) {
    engine::Log::Error(messages::kMultiplyByZero);
    return false;
  }
  currentValue *= a_value;
  // Half to even; for every value that fits in 32 bits this equals rounding through an
  // int32, and larger ones are already whole floats, so no conversion can overflow.
  if (a_roundToInt) currentValue = std::nearbyint(currentValue);
  // Placed after rounding, so a fractional bound can still win: 7 x 1.5 = 10.5 rounds to 10, and a
  // maxValue of 9.5 then clamps it to 9.5.
  ClampValue(a_clampFlag, a_overflowAllowed);
  return true;
}

bool Attribute::ApplyAttributeMF(const AttributeModifier& a_mf) {
  if (!CheckModifier(*this, a_mf)) return false;
  const bool clamp = Statics::ClampAttribute(a_mf);
  const bool overflow = Statics::Overflow(a_mf);
  switch (a_mf.type) {
    case EModifierType::ADD:
      AddValue(a_mf.value, clamp, overflow);
      return true;
    case EModifierType::SET:
      SetValue(a_mf.value, clamp, overflow);
      return true;
    case EModifierType::MULTIPLY:
      // The only type here that reads the ROUND flag; ADD and SET leave fractions alone.
      return MultiplyValue(a_mf.value, clamp, overflow, Statics::RoundToInt(a_mf));
    // NONE was already refused by CheckModifier, so this catches numbers outside the enum.
    default:
      engine::Log::Error(messages::kBadParameters);
      return false;
  }
}

bool Attribute::ApplyAttributeMaxValueMF(const AttributeModifier& a_mf) {
  if (!CheckModifier(*this, a_mf)) return false;
  float newMax = 0.0f;
  switch (a_mf.type) {
    case EModifierType::SET: newMax = a_mf.value; break;
    case EModifierType::MULTIPLY: newMax = maxValue * a_mf.value; break;
    case EModifierType::ADD: newMax = maxValue + a_mf.value; break;
    default:
      engine::Log::Error(messages::kBadParameters);
      return false;
  }
  if (Statics::RoundToInt(a_mf)) newMax = std::nearbyint(newMax);
  maxValue = newMax;
  // Assigns rather than limits: with a new maximum of 50, a current value of 80 or of 20 becomes
  // 50. Without the flag, 80 stays above the maximum.
  if (Statics::ClampAttribute(a_mf)) currentValue = newMax;
  return true;
}

}  // namespace Ferrule
