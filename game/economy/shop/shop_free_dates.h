#pragma once
// ShopFreeDates: the stored local date-time of the last claim of each daily free shop entry,
// under "SHOP_FREE_" + the entry's id, kept as the game's other calendar dates are
// (LocalDates).
//
// Rules callers rely on: a date never stored, or one that cannot be read, reads as none (the
// unreadable text is kept aside by the persistence layer), so the entry is claimable again
// instead of locked for good.

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/clock/date_time.h"

namespace game {

class ShopFreeDates {
 public:
  // "SHOP_FREE_" + id; "SHOP_FREE_NONE" for an entry without data.
  static std::string Key(const std::string* a_entryId);
  static std::optional<engine::DateTime> Load(std::string_view a_key);
  static bool Save(std::string_view a_key, const engine::DateTime& a_local);
  // Claimed while the stored date's day is today or later.
  static bool IsClaimed(std::string_view a_key);
};

}  // namespace game
