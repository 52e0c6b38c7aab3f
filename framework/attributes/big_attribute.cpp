/*
 * Applies SET, MULTIPLY or ADD to an arbitrary-precision value after checking the modifier's
 * validity, its target id, its type and its divider, and logs each refusal.
 */
#include "framework/attributes/big_attribute.h"

#include "framework/attributes/attribute_messages.h"
#include "framework/attributes/attribute_modifiers_statics.h"
#include "platform/engine/log/log.h"

namespace Ferrule {

namespace messages = attribute_messages;

bool BigAttribute::MultiplyValue(const mpz_class& a_value, const mpz_class& a_divider) {
  if (sgn(a_value) == 0) {
    engine::Log::Error(messages::kMultiplyByZero);
    return false;
  }
  // Checked here too, since MultiplyValue can be called directly, without the check in
  // ApplyAttributeMF.
  if (sgn(a_divider) == 0) {
    engine::Log::Error(messages::kBadParameters);
    return false;
  }
  // Dividing last keeps the fraction of the ratio in play: 101 x 3 / 2 gives 151, while 3 / 2
  // taken first would truncate to 1.
  value = value * a_value / a_divider;
  return true;
}

bool BigAttribute::ApplyAttributeMF(const BigAttributeModifier& a_mf) {
  if (!AttributeModifiersStatics::IsValid(a_mf)) {
    engine::Log::Error(messages::kBadParameters);
    return false;
  }
  if (a_mf.attribute != id) {
    engine::Log::Error(messages::WrongModifier(a_mf.attribute, id));
    engine::Log::Error(messages::kBadParameters);
    return false;
  }
  const bool knownType = a_mf.type == EModifierType::SET || a_mf.type == EModifierType::MULTIPLY ||
                         a_mf.type == EModifierType::ADD;
  // A divider of 0 would divide by zero; a pre-change listener could have set it.
  if (!knownType || sgn(a_mf.divider) == 0) {
    engine::Log::Error(messages::kBadParameters);
    return false;
  }
  switch (a_mf.type) {
    case EModifierType::SET:
      SetValue(a_mf.value / a_mf.divider);
      return true;
    case EModifierType::MULTIPLY:
      return MultiplyValue(a_mf.value, a_mf.divider);
    // Can be nothing but ADD, because other types were turned away by knownType above.
    default:
      AddValue(a_mf.value / a_mf.divider);
      return true;
  }
}

}  // namespace Ferrule
