#pragma once
// The text form of an item list: items separated by "|", each "type:id:amount" with an
// optional ":max"; line breaks and blanks are removed first. The pet's skill list is kept
// in this form.

#include <optional>
#include <string_view>
#include <vector>

#include "framework/items/item.h"

namespace game {

// The items of the text, or none when a part does not parse (fewer than three fields, or
// an amount that is not a 32-bit integer). An empty text is an empty list. A fourth field
// that is an integer is the max; more than four fields are accepted with max 0.
std::optional<std::vector<Ferrule::Item>> ParseItemsListText(std::string_view a_text);

}  // namespace game
