#pragma once
// The panels of the bottom menu. Their numeric order is the left-to-right order of the
// panels: a panel of a lower number slides in from the left. PATNERS keeps the spelling the
// other screens use.

#include <cstdint>
#include <string>

namespace game {

enum class EMenuPanelTypes : std::int32_t { NONE = 0, MERGE_OBJECTS = 1, EQUIPMENT = 2, PET = 3, SKILLS = 4, PATNERS = 5, SHOP = 6 };

// The value's name ("SHOP"); a value outside the list gives its number as text.
std::string NameOf(EMenuPanelTypes a_type);

}  // namespace game
