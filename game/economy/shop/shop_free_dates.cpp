#include "game/economy/shop/shop_free_dates.h"

#include "game/progression/rewards/local_dates.h"

namespace game {
namespace {

constexpr char kPrefix[] = "SHOP_FREE_";
constexpr char kNoData[] = "NONE";

}  // namespace

std::string ShopFreeDates::Key(const std::string* a_entryId) { return std::string(kPrefix) + (a_entryId ? *a_entryId : kNoData); }

std::optional<engine::DateTime> ShopFreeDates::Load(std::string_view a_key) { return LocalDates::Load(a_key); }

bool ShopFreeDates::Save(std::string_view a_key, const engine::DateTime& a_local) { return LocalDates::Save(a_key, a_local); }

bool ShopFreeDates::IsClaimed(std::string_view a_key) {
  // The complement of the daily resets' test: claimed while the stored day is today or later.
  const std::optional<engine::DateTime> stored = Load(a_key);
  return stored && stored->Date() >= engine::DateTime::Today();
}

}  // namespace game
