/*
 * Reads the shop table's JSON into shared entries and derives an entry's kind from its id. Read
 * checks each entry against those already accepted and appends it only once its own object is
 * finished. The first problem throws, so a caller gets a complete table or none. KindOf needs no
 * table: it looks only at the id it is given.
 */
#include "game/core/configs/config_shop.h"

#include <memory>

#include <fmt/format.h>

#include "game/core/constants/constants.h"

namespace game {
namespace {

bool Contains(std::string_view a_text, std::string_view a_word) { return a_text.find(a_word) != std::string_view::npos; }

}  // namespace

EShopEntryKind ShopEntryData::KindOf(std::string_view a_id) {
  if (a_id.empty()) return EShopEntryKind::NONE;
  // The first keyword found decides, so the order is part of the rule: "weekly_gems" is GEMS
  // because "gems" is tested before "weekly".
  if (Contains(a_id, "box")) return EShopEntryKind::BOX;
  if (Contains(a_id, "bundle")) return EShopEntryKind::BUNDLE;
  if (Contains(a_id, "currency")) return Contains(a_id, "raid") ? EShopEntryKind::CURRENCY_AD_CAPS : EShopEntryKind::CURRENCY;
  if (Contains(a_id, "gems")) return EShopEntryKind::GEMS;
  if (Contains(a_id, "daily")) return EShopEntryKind::DAILY_FREE;
  if (Contains(a_id, "weekly")) return Contains(a_id, "free") ? EShopEntryKind::WEEKLY_FREE : EShopEntryKind::WEEKLY_PREMIUM;
  return EShopEntryKind::NONE;
}

Config_Shop Config_Shop::Read(const ConfigNode& a_root) {
  ConfigObject root(a_root);
  Config_Shop table;
  table.data.emplace();
  for (const ConfigNode& element : root.Get("data").AsArray()) {
    ConfigObject object(element);
    auto entry = std::make_shared<ShopEntryData>();
    // The node is kept beside its value so that a repeated id is refused at its own path, such as
    // "data[3].id".
    const ConfigNode id = object.Get("id");
    entry->id = id.AsId();
    for (const auto& earlier : *table.data) {
      if (earlier->id == entry->id) id.Fail(fmt::format("the entry \"{}\" is listed twice", entry->id));
    }
    entry->sprite = object.StringOr("sprite", "");
    const ConfigNode cost = object.Get("cost");
    entry->cost = ReadItem(cost);
    // The three special ids skip the amount check, so their amount may stay at its default of 0.
    // With any other id a missing amount is also 0 and is refused below.
    const bool paidInCurrency = entry->cost.id != Constants::Item::Id::REAL && entry->cost.id != Constants::Item::Id::AD_WATCH &&
                                entry->cost.id != Constants::Item::Id::FREE;
    if (paidInCurrency && entry->cost.amount < 1) cost.Fail("a price in a currency must be 1 or more");
    const ConfigNode reward = object.Get("reward");
    for (const ConfigNode& element : reward.AsArray()) {
      entry->reward.push_back(ReadItem(element));
      if (entry->reward.back().amount < 1) element.Fail("a reward amount must be 1 or more");
    }
    if (entry->reward.empty()) reward.Fail("an entry needs at least one reward item");
    entry->sale = object.FloatOr("sale", 0.0f);
    // Must follow every read of this object, because it refuses keys that have not been read yet.
    object.Finish();
    table.data->push_back(std::move(entry));
  }
  root.Finish();
  table.OnEnableRoutine();
  return table;
}

}  // namespace game
