/*
 * Finds a loot box definition by id with a linear scan that ignores case and skips null entries.
 */
#include "framework/lootboxes/loot_box_config.h"

#include <algorithm>
#include <cctype>

namespace Ferrule {
namespace {

bool EqualIgnoringCase(std::string_view a_a, std::string_view a_b) {
  return std::ranges::equal(a_a, a_b, [](char a_x, char a_y) {
    // tolower is undefined for negative char values, so each character goes through unsigned char
    // first.
    return std::tolower(static_cast<unsigned char>(a_x)) == std::tolower(static_cast<unsigned char>(a_y));
  });
}

}  // namespace

const LootBoxData* LootBoxConfigSO::GetBox(std::string_view a_id) const {
  if (a_id.empty() || !lootBoxes) return nullptr;
  for (const std::shared_ptr<LootBoxData>& box : *lootBoxes) {
    if (box && EqualIgnoringCase(box->id, a_id)) return box.get();
  }
  return nullptr;
}

}  // namespace Ferrule
