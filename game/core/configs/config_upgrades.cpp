/*
 * Loads the upgrade rows, indexes them by key and computes level requirements and costs from their
 * curves. Read validates row by row, then runs Build, since the check for required rows goes
 * through Find. Get and GetTotalCostForUpgradingToTheLevel also look up through that index, while
 * GetByType and GetBoostItems walk the list itself and work without Build. After data changes, the
 * index is only right again once Build has run.
 */
#include "game/core/configs/config_upgrades.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "game/core/bigdouble/big_double.h"
#include "game/core/configs/config_math.h"
#include "game/core/configs/items_list_text.h"
#include "game/core/constants/constants.h"
#include "platform/engine/log/log.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

// A text shorter than the prefix simply compares unequal, because substr with a start of 0 clamps
// its length.
bool StartsWith(std::string_view a_text, std::string_view a_prefix) { return a_text.substr(0, a_prefix.size()) == a_prefix; }

bool IsSphereCost(const Ferrule::Item& a_cost) { return a_cost.type == Type::BIGNUM && a_cost.id == Id::SPHERE; }

std::string BoostKeyPrefix() { return std::string(Type::BOOST) + "_"; }

// Counts separators, not contents: "BIGNUM|SOFT" gives 2, and an empty text still counts as one
// part.
std::size_t CountParts(std::string_view a_text, char a_separator) {
  return static_cast<std::size_t>(std::count(a_text.begin(), a_text.end(), a_separator)) + 1;
}

}  // namespace

UpgradeRequirementsData UpgradeRequirementsGeneratorData::Generate(std::int32_t a_level) const {
  const float level = static_cast<float>(a_level);
  UpgradeRequirementsData requirements;
  requirements.id = id;
  float chance = chanceFunction.Value(level);
  // NaN compares false with everything, so the max and min below would pass it through unchanged;
  // it has to be replaced first.
  if (std::isnan(chance)) chance = Constants::Defaults::MIN_CHANCE_VALUE;  // a curve whose terms cancel at infinity
  requirements.chance = std::min(std::max(chance, Constants::Defaults::MIN_CHANCE_VALUE), std::numeric_limits<float>::max());
  const float value = costFunction.Value(level);
  requirements.bigNum = TruncateToBigInteger(value);
  requirements.cost = costItem;
  if (IsSphereCost(costItem)) {
    // The level is widened before the + 1, because the largest 32-bit level would overflow.
    mpz_class amount = TruncateToBigInteger(costFunction.a) * (static_cast<std::int64_t>(a_level) + 1);
    const BigDouble power = BigDouble::Pow(BigDouble(static_cast<double>(costFunction.b)), a_level);
    // Below 2 the fraction is a large share of the price, so the power is kept to thousandths.
    // With a = 10, b = 1.5 and level 1 the amount is 20, then 20 * 1500 = 30000, then 30; a
    // whole-number power would give 20. The division comes last so that no digits are lost before
    // the multiplication.
    if (power < BigDouble(2.0, 0)) {
      amount *= (power * BigDouble(1000.0, 0)).ToBigInteger();
      mpz_tdiv_q_ui(amount.get_mpz_t(), amount.get_mpz_t(), 1000);
    } else {
      amount *= power.ToBigInteger();
    }
    // Replaces the plain curve value set above. The constant is truncated on its own, so its
    // fraction never combines with that of the power.
    requirements.bigNum = amount + TruncateToBigInteger(costFunction.c);
  } else {
    requirements.cost.amount = RoundToInt32(value);
  }
  requirements.payload = payload;
  return requirements;
}

// Without data an earlier index stays as it was; otherwise the rebuild starts empty. The index
// stores positions rather than pointers, so it remains right when the whole table is copied.
void Config_Upgrades::Build() {
  if (!data) return;
  m_dataTable.emplace();
  for (std::size_t index = 0; index < data->size(); ++index) {
    const std::string& key = (*data)[index].id;
    if (!m_dataTable->emplace(key, index).second) engine::Log::Error("Duplicated entry: " + key + " already exists. Skipping...");
  }
}

// The result points into data and is valid only until that vector changes. The position is
// compared with the current size because data is public and may have shrunk since Build.
const UpgradeRequirementsGeneratorData* Config_Upgrades::Find(std::string_view a_key) const {
  if (!m_dataTable || !data) return nullptr;
  const auto it = m_dataTable->find(std::string(a_key));
  if (it == m_dataTable->end() || it->second >= data->size()) return nullptr;
  return &(*data)[it->second];
}

std::optional<UpgradeRequirementsData> Config_Upgrades::Get(const Ferrule::Item& a_item) const {
  const UpgradeRequirementsGeneratorData* row = Find(a_item.TypeIDPair());
  if (!row) return std::nullopt;
  return row->Generate(a_item.amount);
}

// Adds up the levels already climbed, each rounded before it is added, so the total matches the
// single prices paid. An amount of 0 or less skips the loop and gives 0.
std::optional<Ferrule::Item> Config_Upgrades::GetTotalCostForUpgradingToTheLevel(const Ferrule::Item& a_item) const {
  const UpgradeRequirementsGeneratorData* row = Find(a_item.TypeIDPair());
  if (!row) return std::nullopt;
  std::int32_t total = 0;
  for (std::int32_t level = 0; level < a_item.amount; ++level) {
    const std::int32_t cost = RoundToInt32(row->costFunction.Value(static_cast<float>(level)));
    // With a flat cost of 2000000000 the second level already fills the sum to 2147483647, and the
    // exit below spares the remaining levels.
    total = AddSaturated(total, cost);
    // Loaded cost curves are never negative, so a full sum stays full.
    if (total == std::numeric_limits<std::int32_t>::max() && cost >= 0) break;
  }
  Ferrule::Item sum = row->costItem;
  sum.amount = total;
  return sum;
}

// Reads the rows in list order, so a key that the index dropped as a repeat still yields an item
// here.
std::optional<std::vector<Ferrule::Item>> Config_Upgrades::GetByType(std::string_view a_type) const {
  if (!data) return std::nullopt;
  std::vector<Ferrule::Item> items;
  for (const UpgradeRequirementsGeneratorData& row : *data) {
    // A key that is only the type names no item.
    if (!StartsWith(row.id, a_type) || row.id.size() <= a_type.size() + 1) continue;
    // The + 1 steps over the separator: type UPGRADE and key UPGRADE_INCOME_MF_SOFT give the id
    // INCOME_MF_SOFT.
    items.emplace_back(row.id.substr(0, a_type.size()), row.id.substr(a_type.size() + 1), 0);
  }
  return items;
}

std::optional<std::vector<Ferrule::Item>> Config_Upgrades::GetBoostItems(bool a_includeSpecial) const {
  if (!data) return std::nullopt;
  const std::string prefix = BoostKeyPrefix();
  std::vector<Ferrule::Item> items;
  for (const UpgradeRequirementsGeneratorData& row : *data) {
    if (!StartsWith(row.id, Type::BOOST) || row.id.size() <= prefix.size()) continue;
    std::string id = row.id.substr(prefix.size());
    if (!a_includeSpecial && StartsWith(id, "SPECIAL")) continue;
    items.emplace_back(Type::BOOST, std::move(id), 0);
  }
  return items;
}

Config_Upgrades Config_Upgrades::Read(const ConfigNode& a_root) {
  ConfigObject root(a_root);
  Config_Upgrades table;
  table.data.emplace();
  const ConfigNode list = root.Get("data");
  for (const ConfigNode& element : list.AsArray()) {
    ConfigObject object(element);
    UpgradeRequirementsGeneratorData row;
    const ConfigNode id = object.Get("id");
    row.id = id.AsId();
    const std::size_t separator = row.id.find('_');
    // The first underscore splits the key, so an id may contain more of them. "PET_MAIN" passes;
    // "PET", "_MAIN" and "PET_" lack a separator, a type or an id.
    if (separator == std::string::npos || separator == 0 || separator + 1 == row.id.size()) {
      id.Fail(fmt::format("\"{}\" is not an item key TYPE_ID", row.id));
    }
    if (std::any_of(table.data->begin(), table.data->end(), [&](const auto& a_earlier) { return a_earlier.id == row.id; })) {
      id.Fail(fmt::format("\"{}\" is listed twice", row.id));
    }
    const ConfigNode chance = object.Get("chanceFunction");
    row.chanceFunction = ReadQuadratic(chance);
    const ConfigNode cost = object.Get("costFunction");
    row.costFunction = ReadQuadratic(cost);
    row.costItem = ReadItem(object.Get("costItem"));
    const ConfigNode payload = object.Get("payload");
    row.payload = payload.AsString();
    object.Finish();

    const Ferrule::QuadraticFunction& f = row.costFunction;
    if (IsSphereCost(row.costItem)) {
      if (f.a < 0.0f || f.c < 0.0f) cost.Fail("a negative cost curve (a and c must be 0 or more)");
      // Here b is the base of a power. A base of 0 would make the price factor vanish from level 1
      // on, and a negative one would switch sign with every level.
      if (f.b <= 0.0f) cost.Fail(fmt::format("the power base b must be above 0, found {}", f.b));
    } else if (f.a < 0.0f || f.b < 0.0f || f.c < 0.0f) {
      cost.Fail("a negative cost curve (a, b and c must be 0 or more)");
    }
    if (StartsWith(row.id, BoostKeyPrefix())) {
      // A boost row's chance is its duration in seconds.
      if (row.chanceFunction.Value(0.0f) < 1.0f || row.chanceFunction.Value(1.0f) < 1.0f) {
        chance.Fail("a boost must last at least a second");
      }
      if (CountParts(row.payload, '|') != 2) payload.Fail("a boost's payload is its icon, two parts \"A|B\"");
    }
    if (row.id == std::string(Type::PET) + "_" + Id::MAIN) {
      // The parsed list is only a test and is dropped; the row keeps the payload as text.
      const std::optional<std::vector<Ferrule::Item>> skills = ParseItemsListText(row.payload);
      if (!skills || skills->empty()) payload.Fail("the pet's skill list \"type:id:unlock level:cooldown|...\" does not parse");
    }
    table.data->push_back(std::move(row));
  }
  root.Finish();
  table.Build();
  // Needs the index from Build. A missing row has no node of its own, so the failure is raised on
  // the list.
  for (const std::string& key : {std::string(Type::PET) + "_" + Id::MAIN, std::string(Type::CELL_UPGRADE_MERGE_OBJECT) + "_" + Id::ANY}) {
    if (!table.Find(key)) list.Fail(fmt::format("the row \"{}\" is missing", key));
  }
  return table;
}

}  // namespace game
