#include "framework/items/items_table.h"

#include "platform/engine/log/log.h"

namespace Ferrule {

void ItemsSO::Build() {
  if (WithCost.empty()) {
    engine::Log::Error("Empty item list!");
    return;
  }
  m_table.clear();
  for (ItemWithPrice& row : WithCost) {
    if (!row.item) continue;
    // The authored row itself takes the type, as well as the table's copy.
    if (!OverrideItemsType.empty()) row.item->type = OverrideItemsType;
    m_table.emplace(row.item->id, row);
  }
}

ItemWithPrice* ItemsSO::Get(std::string_view a_uid) {
  if (a_uid.empty()) return nullptr;
  const auto found = m_table.find(a_uid);
  return found == m_table.end() ? nullptr : &found->second;
}

}  // namespace Ferrule
