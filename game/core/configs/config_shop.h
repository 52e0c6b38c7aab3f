#pragma once
// Config_Shop: the shop's catalogue. Each entry has a cost of one of four kinds (its id
// "REAL" an offer taken, "AD_WATCH" a rewarded ad, "FREE", or any other item: an amount to
// pay) and the reward items that paying it grants. The entry's id is also its product id
// for offers, and keywords in it choose the entry's kind and so its shop tab.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/config_simple.h"
#include "framework/items/item.h"
#include "game/core/configs/config_reader.h"

namespace game {

// The kinds of shop entries, in value order (TBA is never produced).
enum class EShopEntryKind : std::int32_t {
  NONE = 0,
  GEMS = 1,
  BOX = 2,
  BUNDLE = 3,
  DAILY_FREE = 4,
  CURRENCY = 5,
  CURRENCY_AD_CAPS = 6,
  WEEKLY_PREMIUM = 7,
  WEEKLY_FREE = 8,
  TBA = 9,
};

struct ShopEntryData : Ferrule::IConfigSimpleEntry {
  std::string id;
  std::string sprite;  // icon address, may be empty
  Ferrule::Item cost;
  std::vector<Ferrule::Item> reward;
  float sale = 0.0f;  // display factor before the first purchase; shown only when 0 < sale < 1

  std::string GetId() const override { return id; }

  // The kind read from keywords of an id, tested in this order: empty → NONE; "box";
  // "bundle"; "currency" (CURRENCY_AD_CAPS with "raid"); "gems"; "daily"; "weekly"
  // (WEEKLY_FREE with "free"); otherwise NONE, which the shop does not show.
  static EShopEntryKind KindOf(std::string_view a_id);
};

class Config_Shop : public Ferrule::AConfigSimple<ShopEntryData> {
 public:
  // Reads {"data":[entry,...]} and builds the index; refuses repeated ids, entries
  // without rewards and a sale that is not a finite number.
  static Config_Shop Read(const ConfigNode& a_root);
};

}  // namespace game
