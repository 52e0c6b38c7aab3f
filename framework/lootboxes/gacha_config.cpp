/*
 * Build copies the boxes into a hash table for Get, whereas GetMultiBox scans the authored list
 * directly and needs no Build.
 */
#include "framework/lootboxes/gacha_config.h"

#include "platform/engine/log/log.h"

namespace Ferrule {

void GachaConfigSO::Build() {
  if (!boxes || boxes->empty()) {
    engine::Log::Error("GACHA boxes config is empty!");
    return;
  }
  // Replaces an earlier index, which invalidates pointers Get returned from it.
  m_dataTable.emplace();
  for (const BoxData& box : *boxes) {
    // emplace leaves an existing entry untouched and reports false, which is how the first box of
    // an id wins.
    if (!m_dataTable->emplace(box.id, box).second) engine::Log::Error("Unable to adddd box data! " + box.id);
  }
}

const BoxData* GachaConfigSO::Get(std::string_view a_boxId) const {
  if (!m_dataTable) return nullptr;
  const auto it = m_dataTable->find(a_boxId);
  return it == m_dataTable->end() ? nullptr : &it->second;
}

const GachaMultiBox* GachaConfigSO::GetMultiBox(std::string_view a_boxId) const {
  if (a_boxId.empty() || !multiBoxes) return nullptr;
  for (const GachaMultiBox& multiBox : *multiBoxes) {
    if (multiBox.id == a_boxId) return &multiBox;
  }
  return nullptr;
}

}  // namespace Ferrule
