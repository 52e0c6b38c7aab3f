/*
 * Names a modifier type; the switch has no default, so an unnamed number such as 7 leaves it and
 * is returned as "7".
 */
#include "framework/attributes/attribute_modifier.h"

namespace Ferrule {

std::string ModifierTypeName(EModifierType a_type) {
  switch (a_type) {
    case EModifierType::NONE: return "NONE";
    case EModifierType::ADD: return "ADD";
    case EModifierType::MULTIPLY: return "MULTIPLY";
    case EModifierType::SET: return "SET";
  }
  return std::to_string(static_cast<std::int32_t>(a_type));
}

}  // namespace Ferrule
