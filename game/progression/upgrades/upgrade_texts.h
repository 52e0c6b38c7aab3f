#pragma once
// The texts of the upgrade rows that are built from numbers: the chance line, the colour
// tag of its percentage, the title of a gun-cell row and the icon of an artifact. Pure
// functions of their inputs and the loaded texts.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/items/item.h"
#include "platform/engine/core/math.h"

namespace game {

struct UpgradeTexts {
  // Eight upper-case hexadecimal digits, red, green, blue, alpha: each channel × 255,
  // truncated, kept within 0 .. 255.
  static std::string ColorHex(const engine::Color& a_color);
  // The chance as a whole percent, ties to even; kept within the 32-bit range, so a chance
  // curve that runs to the largest float still gives a number. Not-a-number gives 0.
  static std::int64_t ChancePercent(float a_chance);
  // "<Success chance> <color=#RRGGBBAA> 25% </color>".
  static std::string ChanceLine(float a_chance, const engine::Color& a_percentColor);
  // "<Slot> 4 (<Level> 3)" for the cell "3" at amount 2: the cell number is the id + 1
  // (0 for an id that is not a whole number in the 32-bit range), the level amount + 1.
  static std::string SlotTitle(const Ferrule::Item& a_cellUpgrade);
  // "<sprite name=A_B>" for a payload "A|B", else "<sprite name=" + the key item's key + ">".
  static std::string ArtifactIcon(const Ferrule::Item& a_keyItem, std::string_view a_payload);
  // "{level prefix}{amount}": the localized level word first when asked.
  static std::string LevelText(std::int32_t a_amount, bool a_addLevelPrefix);
};

}  // namespace game
