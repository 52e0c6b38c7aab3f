/*
 * Loads partner records, refuses bad ones, and indexes the rest by id and by rarity. Read
 * validates and collects the records, then calls Build, which fills both indexes in one pass.
 * Lookups turn stored positions back into pointers into data, so those pointers last only while
 * that vector is unchanged, and Build must run again after entries change.
 */
#include "game/core/configs/config_partners.h"

#include <fmt/format.h>

#include "platform/engine/log/log.h"

namespace game {
namespace {

std::vector<Ferrule::Item> ReadRewards(ConfigObject& a_object, std::string_view a_key) {
  std::vector<Ferrule::Item> items;
  for (const ConfigNode& element : a_object.Get(a_key).AsArray()) {
    items.push_back(ReadItem(element));
    // ReadItem gives 0 when the amount is left out, so a reward without an amount is refused here
    // too.
    if (items.back().amount < 1) element.Fail("a reward amount must be 1 or more");
  }
  return items;
}

Ferrule::Item ReadPrice(ConfigObject& a_object, std::string_view a_key) {
  const ConfigNode node = a_object.Get(a_key);
  Ferrule::Item price = ReadItem(node);
  // Zero passes, so a price that leaves out its amount is read as 0 and accepted.
  if (price.amount < 0) node.Fail("a price cannot be negative");
  return price;
}

}  // namespace

void Config_Partners::Build() {
  // Both indexes are emptied before data is checked, so building without data leaves no entries
  // from an earlier build.
  m_byRarity.clear();
  m_dataTable.reset();
  if (!data) return;
  m_dataTable.emplace();
  for (std::size_t index = 0; index < data->size(); ++index) {
    const PartnerData& partner = (*data)[index];
    // The id goes in first, and the rarity list is extended only if that worked. The repeated
    // record therefore enters neither index, while those before it stay in both.
    if (!m_dataTable->emplace(partner.id, index).second) {
      engine::Log::Error(fmt::format("Partner \"{}\" is configured twice; later partners were not added.", partner.id));
      return;
    }
    m_byRarity[partner.rarity].push_back(index);
  }
}

const PartnerData* Config_Partners::GetData(std::string_view a_id) const {
  if (a_id.empty() || !m_dataTable || !data) return nullptr;
  const auto it = m_dataTable->find(std::string(a_id));
  if (it == m_dataTable->end() || it->second >= data->size()) return nullptr;
  return &(*data)[it->second];
}

std::optional<std::vector<const PartnerData*>> Config_Partners::GetByRarity(std::int32_t a_rarity) const {
  const auto it = m_byRarity.find(a_rarity);
  if (it == m_byRarity.end() || !data) return std::nullopt;
  std::vector<const PartnerData*> partners;
  for (const std::size_t index : it->second) {
    // Positions past the end, possible if data shrank after Build, are skipped, so the list can
    // come back shorter or even empty.
    if (index < data->size()) partners.push_back(&(*data)[index]);
  }
  return partners;
}

const PartnerData* Config_Partners::GetFirstUnowned(std::int32_t a_rarity,
                                                    const std::function<bool(const PartnerData&)>& a_isOwned) const {
  const std::optional<std::vector<const PartnerData*>> partners = GetByRarity(a_rarity);
  if (!partners) return nullptr;
  for (const PartnerData* partner : *partners) {
    // An empty a_isOwned counts every partner as unowned, so the first of the rarity is returned.
    // Otherwise list order decides which partner comes next.
    if (!a_isOwned || !a_isOwned(*partner)) return partner;
  }
  return nullptr;
}

Config_Partners Config_Partners::Read(const ConfigNode& a_root) {
  ConfigObject root(a_root);
  Config_Partners table;
  table.data.emplace();
  for (const ConfigNode& element : root.Get("data").AsArray()) {
    ConfigObject object(element);
    PartnerData partner;
    const ConfigNode id = object.Get("id");
    partner.id = id.AsId();
    // The scan compares with every record read so far, so a repeat throws here and Build never
    // meets one in a table that was read.
    for (const PartnerData& earlier : *table.data) {
      if (earlier.id == partner.id) id.Fail(fmt::format("the partner \"{}\" is listed twice", partner.id));
    }
    const ConfigNode rarity = object.Get("rarity");
    partner.rarity = rarity.AsInt();
    if (partner.rarity < 0 || partner.rarity >= kRarities) rarity.Fail(fmt::format("a partner rarity is 0 to {}", kRarities - 1));
    partner.cost = ReadPrice(object, "cost");
    partner.upgradeCost = ReadPrice(object, "upgradeCost");
    partner.upgradeReward = ReadRewards(object, "upgradeReward");
    partner.starReward = ReadRewards(object, "starReward");
    // The chance is optional; without it the partner keeps the default curve.
    if (const std::optional<ConfigNode> chance = object.Find("upgradeChance")) partner.upgradeChance = ReadQuadratic(*chance);
    partner.payload = object.StringOr("payload", "");
    object.Finish();
    table.data->push_back(std::move(partner));
  }
  root.Finish();
  table.Build();
  return table;
}

}  // namespace game
