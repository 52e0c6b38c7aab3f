#pragma once
// The fixed error sentences of attribute operations, shared by the float and big forms.

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace Ferrule::attribute_messages {

inline constexpr std::string_view kBadParameters = "ApplyAttributeMF -> Bad Parameters!";
inline constexpr std::string_view kMultiplyByZero = "Multiply attribute bu 0 is not allowed yet:)";

inline std::string WrongModifier(std::int32_t a_modifierAttribute, std::int32_t a_attributeId) {
  return fmt::format("Trying to apply wrong modifier to the attribute!  MF: {}  ATTRIB: {} ", a_modifierAttribute,
                     a_attributeId);
}

}  // namespace Ferrule::attribute_messages
