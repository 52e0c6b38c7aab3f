#pragma once
// Config_Equipment: per equipment kind, how many squad (EQUIP) and board (INVENTORY) cells
// exist and what the next purchase of the kind costs. Every list is indexed by the kind's
// numeric value.

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/bignum/big_num.h"
#include "framework/utils/curves.h"
#include "game/core/configs/config_reader.h"
#include "game/core/configs/equipment_data.h"

namespace game {

class Config_Equipment {
 public:
  std::optional<std::vector<std::int32_t>> equipCellsAmountByEquipmentType;
  std::optional<std::vector<std::int32_t>> inventoryCellsAmountByEquipmentType;
  std::optional<std::vector<Ferrule::QuadraticFunction>> equipmentCostFunctions;

  // The count of a cell type; 0 for NONE, a missing list or a kind outside it.
  std::int32_t GetCellsAmount(EquipmentData::EType a_type, ECellType a_cellType) const;
  // The price of the next purchase after a_purchases: "SOFT" for guns, "PARTS" for other
  // kinds, amount trunc(a) × n × int(b^n) (so the first purchase is free). A kind without
  // a cost curve costs 0.
  Ferrule::BigNum GetEquipmentCellItemCost(EquipmentData::EType a_type, std::int32_t a_purchases) const;

  // Reads the three lists (at most COUNT entries each); refuses negative counts, a cost
  // curve with a negative a or a power base b of 0 or less, and guns without squad cells,
  // board cells or a cost curve.
  static Config_Equipment Read(const ConfigNode& a_root);
};

}  // namespace game
