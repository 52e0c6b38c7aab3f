#pragma once
// GachaConfigSO: the authored boxes and multi-boxes of the gacha. Build indexes the boxes by
// id when the table is enabled; the index holds its own copies, so it stays valid when the
// lists change afterwards.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/events/string_hash.h"
#include "framework/lootboxes/gacha_data.h"

namespace Ferrule {

class GachaConfigSO {
 public:
  std::optional<std::vector<GachaMultiBox>> multiBoxes;
  std::optional<std::vector<BoxData>> boxes;

  // A new index in list order; of a repeated id the first box wins (the others are logged
  // as "Unable to adddd box data! <id>"). Without boxes it logs "GACHA boxes config is
  // empty!" and builds nothing.
  void Build();
  // The box of an id, or null (also before Build).
  const BoxData* Get(std::string_view a_boxId) const;
  // The first multi-box of an id; null for an empty id or without a list.
  const GachaMultiBox* GetMultiBox(std::string_view a_boxId) const;

 private:
  std::optional<std::unordered_map<std::string, BoxData, StringHash, std::equal_to<>>> m_dataTable;
};

}  // namespace Ferrule
