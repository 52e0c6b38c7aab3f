#pragma once
// Attribute: one float attribute of a unit (id, bounds, current value), a plain value.
//
// Placing a value v ("clamp"): below minValue it becomes minValue, above maxValue it
// becomes maxValue. "Following" instead moves the bounds: below minValue, minValue becomes
// v; above maxValue, maxValue becomes v unless overflow is allowed.

#include <cstdint>

#include "framework/attributes/attribute_modifier.h"

namespace Ferrule {

struct Attribute {
  std::int32_t id = 0;  // valid when above 0
  float minValue = 0.0f;
  float maxValue = 0.0f;
  float currentValue = 0.0f;

  bool IsValid() const { return id > 0; }

  // Applies a modifier of this attribute's id; an invalid or foreign one, or an unknown
  // type, logs and gives false. MULTIPLY by exactly 0 is refused and gives false.
  bool ApplyAttributeMF(const AttributeModifier& a_mf);
  // Changes maxValue instead: SET, MULTIPLY (0 accepted) or ADD; ROUND rounds the new
  // maximum half to even; CLAMP moves currentValue to it. minValue stays.
  bool ApplyAttributeMaxValueMF(const AttributeModifier& a_mf);

  void AddValue(float a_value, bool a_clampFlag, bool a_overflowAllowed);
  // False, with a logged error and nothing changed, for a factor of exactly 0.
  bool MultiplyValue(float a_value, bool a_clampFlag, bool a_overflowAllowed, bool a_roundToInt);
  void SetValue(float a_value, bool a_clamp, bool a_overflowAllowed);
  // Clamps (a_clampFlag) or follows the current value.
  void ClampValue(bool a_clampFlag, bool a_overflowAllowed);

  bool operator==(const Attribute&) const = default;
};

}  // namespace Ferrule
