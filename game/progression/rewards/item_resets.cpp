#include "game/progression/rewards/item_resets.h"

#include <string>
#include <utility>
#include <vector>

#include "framework/items/item.h"
#include "game/core/mode/main_game_mode.h"

namespace game {

bool ZeroStoredItemsOfType(std::string_view a_type, const std::function<bool(std::string_view)>& a_idFilter) {
  const Ferrule::ItemStore::IdMap* items = MainGameMode::GetItemOfType(a_type);
  if (!items) return false;
  // A snapshot first: listeners of the change events may add or remove entries of the type.
  std::vector<Ferrule::Item> toClear;
  for (const auto& [id, item] : *items) {
    if (item && item->amount > 0 && (!a_idFilter || a_idFilter(id))) toClear.push_back(*item);
  }
  bool changed = false;
  for (const Ferrule::Item& item : toClear) changed = MainGameMode::Remove(item, false) || changed;
  return changed;
}

}  // namespace game
