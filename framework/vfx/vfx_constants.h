#pragma once
// The framework's names of its flying-icon templates.

#include <string_view>

namespace Ferrule::Constants::VFX {

inline constexpr std::string_view UI_RES = "UIResVFX";
inline constexpr std::string_view UI_RES_BUNCH = "UIResVFXBunch";

}  // namespace Ferrule::Constants::VFX
