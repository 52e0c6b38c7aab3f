#pragma once
// Clearing counters of the item store at a calendar reset: each matching stored item goes
// back to 0 and keeps its entry, as a removal of its whole amount through the main game
// mode, so that the change event of every cleared counter is raised.

#include <functional>
#include <string_view>

namespace game {

// Sets every stored item of a_type with a positive amount, and whose id a_idFilter accepts
// when one is given, to 0. True when any changed. Safe while no game mode exists.
bool ZeroStoredItemsOfType(std::string_view a_type, const std::function<bool(std::string_view)>& a_idFilter = {});

}  // namespace game
