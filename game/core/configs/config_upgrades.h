#pragma once
// Config_Upgrades: one row per item that is raised level by level with a chance of failure
// (upgrades, artifacts, the gun-cell upgrade, the pet) and per boost. A row holds two curves
// and a cost item and generates the requirements of the next level from the current one.
// Rows are keyed by the item's type and id joined by "_"; the level is the item's amount.
// Boost rows ("BOOST_" + id) use the chance as the duration in seconds; the pet's row
// ("PET_MAIN") carries the skill list in its payload.

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/items/item.h"
#include "framework/utils/curves.h"
#include "game/core/configs/config_reader.h"

namespace game {

// The requirements of one level, built fresh for every request.
struct UpgradeRequirementsData {
  std::string id;
  float chance = 0.0f;  // at least 0.05; 1 or more always succeeds
  Ferrule::Item cost;
  mpz_class bigNum;  // what is paid when the cost's type is "BIGNUM"
  std::string payload;
};

struct UpgradeRequirementsGeneratorData {
  std::string id;
  Ferrule::QuadraticFunction chanceFunction;
  Ferrule::QuadraticFunction costFunction;
  Ferrule::Item costItem;
  std::string payload;

  // chance = the curve at a_level, at least 0.05 and at most the largest float; cost = a
  // copy of costItem with the cost curve rounded half to even, bigNum = the curve
  // truncated. Sphere costs ("BIGNUM"/"SPHERE") keep the configured item amount and take
  // bigNum = trunc(a)·(L + 1) × (int(1000·b^L)/1000 below 2, else int(b^L)) + trunc(c).
  UpgradeRequirementsData Generate(std::int32_t a_level) const;
};

class Config_Upgrades {
 public:
  std::optional<std::vector<UpgradeRequirementsGeneratorData>> data;

  // A new index in list order; a repeated key logs
  // "Duplicated entry: <key> already exists. Skipping..." and the first stays.
  void Build();
  const UpgradeRequirementsGeneratorData* Find(std::string_view a_key) const;
  // The requirements of the item's next level; none without an index or a row.
  std::optional<UpgradeRequirementsData> Get(const Ferrule::Item& a_item) const;
  // A copy of the row's cost item whose amount is the sum of the rounded cost curve over
  // the levels 0 to amount − 1 (kept inside the 32-bit range); none as for Get.
  std::optional<Ferrule::Item> GetTotalCostForUpgradingToTheLevel(const Ferrule::Item& a_item) const;
  // For every row whose key begins with a_type, the item (a_type, the key after the "_"),
  // amount 0; none without data.
  std::optional<std::vector<Ferrule::Item>> GetByType(std::string_view a_type) const;
  // The items ("BOOST", id) of the boost rows; ids beginning "SPECIAL" only when asked.
  std::optional<std::vector<Ferrule::Item>> GetBoostItems(bool a_includeSpecial) const;

  // Reads {"data":[row,...]}; refuses keys without a type and id, repeated keys, negative
  // cost curves, a sphere cost with a power base of 0 or less, boosts shorter than a
  // second or without a two-part icon payload, a pet skill list that does not parse, and
  // a table without the pet's row or the gun-cell upgrade's row.
  static Config_Upgrades Read(const ConfigNode& a_root);

 private:
  std::optional<std::unordered_map<std::string, std::size_t>> m_dataTable;
};

}  // namespace game
