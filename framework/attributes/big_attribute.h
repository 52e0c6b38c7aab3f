#pragma once
// BigAttribute: one arbitrary-precision attribute of a unit (health, for example, grows
// without bound), a plain value.

#include <gmpxx.h>

#include <cstdint>

#include "framework/attributes/attribute_modifier.h"

namespace Ferrule {

struct BigAttribute {
  std::int32_t id = 0;  // valid when above 0
  mpz_class value;

  bool IsValid() const { return id > 0; }

  // SET: value = operand; MULTIPLY: value = value x modifier value / divider (product
  // first); ADD: value += operand; operands truncated toward zero. An invalid or foreign
  // modifier, an unknown type or a divider of 0 logs and gives false; MULTIPLY by 0 is
  // refused and gives false.
  bool ApplyAttributeMF(const BigAttributeModifier& a_mf);

  void AddValue(const mpz_class& a_value) { value += a_value; }
  // False, with a logged error and nothing changed, for a factor of 0 or a divider of 0.
  bool MultiplyValue(const mpz_class& a_value, const mpz_class& a_divider);
  void SetValue(const mpz_class& a_value) { value = a_value; }

  bool operator==(const BigAttribute&) const = default;
};

}  // namespace Ferrule
