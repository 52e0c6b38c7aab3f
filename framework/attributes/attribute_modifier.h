#pragma once
// Attribute modifiers: an ADD, MULTIPLY or SET change of one attribute, with payload flags.
// CLAMP, ROUND and OVERFLOW act when a float modifier is applied; the other flags travel
// with the modifier for the listeners of the change events. Flags do nothing on big
// attributes. A modifier is valid when its type is not NONE and its attribute is not -1.

#include <gmpxx.h>

#include <cstdint>
#include <string>

namespace Ferrule {

enum class EModifierType : std::int32_t { NONE = 0, ADD = 1, MULTIPLY = 2, SET = 3 };

enum class EPayloadFlags : std::int32_t {
  NONE = 0,
  CLAMP = 1,
  CRIT = 2,
  FIRE = 4,
  ICE = 8,
  ROUND = 16,
  RANGE = 32,
  MELEE = 64,
  OVERFLOW = 128,
};

constexpr EPayloadFlags operator|(EPayloadFlags a_a, EPayloadFlags a_b) {
  return static_cast<EPayloadFlags>(static_cast<std::int32_t>(a_a) | static_cast<std::int32_t>(a_b));
}
constexpr EPayloadFlags operator&(EPayloadFlags a_a, EPayloadFlags a_b) {
  return static_cast<EPayloadFlags>(static_cast<std::int32_t>(a_a) & static_cast<std::int32_t>(a_b));
}
constexpr bool HasFlag(EPayloadFlags a_flags, EPayloadFlags a_flag) { return (a_flags & a_flag) == a_flag; }

// "NONE", "ADD", "MULTIPLY", "SET", or the number of an unnamed value.
std::string ModifierTypeName(EModifierType a_type);

// The all-zero modifier (attribute 0, NONE) is what "no modifier" looks like in events.
struct AttributeModifier {
  std::int32_t attribute = 0;  // id of the attribute it changes; -1 means none
  EModifierType type = EModifierType::NONE;
  float value = 0.0f;
  EPayloadFlags flags = EPayloadFlags::NONE;

  bool operator==(const AttributeModifier&) const = default;
};

// The operand is value / divider, truncated toward zero. A divider of 0 is refused when
// applied; built by hand a modifier divides by 1, converted from a float one by 100000.
struct BigAttributeModifier {
  std::int32_t attribute = 0;
  EModifierType type = EModifierType::NONE;
  mpz_class value;
  mpz_class divider = 1;
  EPayloadFlags flags = EPayloadFlags::NONE;

  bool operator==(const BigAttributeModifier&) const = default;
};

}  // namespace Ferrule
