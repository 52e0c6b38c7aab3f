/*
 * Reads the equipment lists from the configuration and answers lookups of cell counts and purchase
 * prices. Both lookups find their entry through AtKind, which takes the kind's number as the index
 * and gives null when there is no entry, so they fall back to 0 without reporting an error. Read
 * therefore tests what guns need, using the same lookups, before it returns the table.
 */
#include "game/core/configs/config_equipment.h"

#include <fmt/format.h>

#include "game/core/bigdouble/big_double.h"
#include "game/core/configs/config_math.h"
#include "game/core/constants/constants.h"

namespace game {
namespace {

constexpr std::size_t kKinds = static_cast<std::size_t>(EquipmentData::EType::COUNT);

// The pointer leads into the list itself, so it is valid only while the table lives and the list
// is unchanged.
template <class T>
const T* AtKind(const std::optional<std::vector<T>>& a_list, EquipmentData::EType a_type) {
  const auto index = static_cast<std::int64_t>(a_type);
  if (!a_list || index < 0 || static_cast<std::size_t>(index) >= a_list->size()) return nullptr;
  return &(*a_list)[static_cast<std::size_t>(index)];
}

std::vector<std::int32_t> ReadCounts(const ConfigNode& a_node) {
  const std::vector<ConfigNode> elements = a_node.AsArray();
  // Only the upper length is limited. A shorter list is accepted, and the kinds past its end count
  // as having no cells.
  if (elements.size() > kKinds) a_node.Fail(fmt::format("has {} entries; there are only {} kinds", elements.size(), kKinds));
  std::vector<std::int32_t> counts;
  for (const ConfigNode& element : elements) {
    const std::int32_t count = element.AsInt();
    if (count < 0) element.Fail(fmt::format("a cell count must be 0 or more, found {}", count));
    counts.push_back(count);
  }
  return counts;
}

}  // namespace

std::int32_t Config_Equipment::GetCellsAmount(EquipmentData::EType a_type, ECellType a_cellType) const {
  const std::int32_t* count = nullptr;
  if (a_cellType == ECellType::EQUIP) count = AtKind(equipCellsAmountByEquipmentType, a_type);
  if (a_cellType == ECellType::INVENTORY) count = AtKind(inventoryCellsAmountByEquipmentType, a_type);
  return count ? *count : 0;
}

Ferrule::BigNum Config_Equipment::GetEquipmentCellItemCost(EquipmentData::EType a_type, std::int32_t a_purchases) const {
  // The currency is set before the early return, so a price of 0 still names its item.
  Ferrule::BigNum cost(a_type == EquipmentData::EType::MERGE_OBJECT ? Constants::Item::Id::SOFT : Constants::Item::Id::PARTS,
                       0);
  const Ferrule::QuadraticFunction* curve = AtKind(equipmentCostFunctions, a_type);
  // A count below zero cannot happen in play; it must not make a price that pays out.
  if (!curve || a_purchases <= 0) return cost;
  // The power is cut to an integer before the multiplication, not after. With a = 10, b = 1.5 and
  // three purchases, 3.375 becomes 3 and the price is 10 * 3 * 3 = 90, not 101.
  const mpz_class factor = BigDouble::Pow(BigDouble(static_cast<double>(curve->b)), a_purchases).ToBigInteger();
  cost.amount = TruncateToBigInteger(curve->a) * a_purchases * factor;
  return cost;
}

Config_Equipment Config_Equipment::Read(const ConfigNode& a_root) {
  ConfigObject root(a_root);
  Config_Equipment table;
  table.equipCellsAmountByEquipmentType = ReadCounts(root.Get("equipCellsAmountByEquipmentType"));
  table.inventoryCellsAmountByEquipmentType = ReadCounts(root.Get("inventoryCellsAmountByEquipmentType"));
  const ConfigNode costs = root.Get("equipmentCostFunctions");
  const std::vector<ConfigNode> curves = costs.AsArray();
  if (curves.size() > kKinds) costs.Fail(fmt::format("has {} entries; there are only {} kinds", curves.size(), kKinds));
  // The optional must hold a list before the loop can append to it, and it holds an empty one when
  // there are no curves.
  table.equipmentCostFunctions.emplace();
  for (const ConfigNode& element : curves) {
    const Ferrule::QuadraticFunction curve = ReadQuadratic(element);
    if (curve.a < 0.0f) element.Fail(fmt::format("a negative cost curve (a = {}) would pay the player", curve.a));
    // A negative base would change the sign of the price with each purchase: (-2)^3 is -8.
    if (curve.b <= 0.0f) element.Fail(fmt::format("the power base b must be above 0, found {}", curve.b));
    table.equipmentCostFunctions->push_back(curve);
  }
  root.Finish();

  constexpr auto kGun = EquipmentData::EType::MERGE_OBJECT;
  // Going through the lookup lets one test cover a missing list, a list too short for guns and a
  // count of 0. The index in the message is written by hand and must follow the enum's value.
  if (table.GetCellsAmount(kGun, ECellType::EQUIP) < 1) {
    FailAt("equipCellsAmountByEquipmentType[1]", "guns need at least one squad cell");
  }
  if (table.GetCellsAmount(kGun, ECellType::INVENTORY) < 1) {
    FailAt("inventoryCellsAmountByEquipmentType[1]", "guns need at least one board cell");
  }
  if (!AtKind(table.equipmentCostFunctions, kGun)) FailAt("equipmentCostFunctions[1]", "guns are bought and need a cost curve");
  return table;
}

}  // namespace game
