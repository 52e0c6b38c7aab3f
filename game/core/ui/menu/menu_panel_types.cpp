/*
 * Turns a panel type into text, through a switch with one case per listed value.
 */
#include "game/core/ui/menu/menu_panel_types.h"

namespace game {

std::string NameOf(EMenuPanelTypes a_type) {
  // With no default label, compilers can warn when a new enumerator lacks its case.
  switch (a_type) {
    case EMenuPanelTypes::NONE:
      return "NONE";
    case EMenuPanelTypes::MERGE_OBJECTS:
      return "MERGE_OBJECTS";
    case EMenuPanelTypes::EQUIPMENT:
      return "EQUIPMENT";
    case EMenuPanelTypes::PET:
      return "PET";
    case EMenuPanelTypes::SKILLS:
      return "SKILLS";
    case EMenuPanelTypes::PATNERS:
      return "PATNERS";
    case EMenuPanelTypes::SHOP:
      return "SHOP";
  }
  // Reached only by a value cast from outside the list: 7 gives "7".
  return std::to_string(static_cast<std::int32_t>(a_type));
}

}  // namespace game
