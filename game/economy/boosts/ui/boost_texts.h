#pragma once
// The texts of the boost rows: a description is the localized "SID_" + the item's key +
// "_DESC", with {0} the bonus ("x2", "+50%") and {1} the length in hours.

#include <string>
#include <string_view>

#include "framework/items/item.h"

namespace game {

// A localized text with a broken placeholder is shown as it stands rather than not at all.
std::string BoostDescription(const Ferrule::Item& a_item, std::string_view a_hours = {});

}  // namespace game
