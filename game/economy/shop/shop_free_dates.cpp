#include "game/economy/shop/shop_free_dates.h"

#include "framework/persistence/persistence.h"
#include "platform/engine/clock/date_text.h"

namespace game {
namespace {

constexpr char kPrefix[] = "SHOP_FREE_";
constexpr char kNoData[] = "NONE";

}  // namespace

std::string ShopFreeDates::Key(const std::string* a_entryId) { return std::string(kPrefix) + (a_entryId ? *a_entryId : kNoData); }

std::optional<engine::DateTime> ShopFreeDates::Load(std::string_view a_key) {
  std::string text;
  if (Ferrule::Persistence::ReadEncrypted(a_key, text) != Ferrule::StoredRead::Loaded || text.empty()) return std::nullopt;
  const std::optional<engine::DateTime> parsed = engine::ParseIsoText(text);
  if (!parsed) {
    Ferrule::Persistence::KeepUnreadable(a_key, text, "not an ISO 8601 date-time");
    return std::nullopt;
  }
  if (parsed->Kind() == engine::DateKind::Utc) return parsed->ToLocalTime();
  return parsed->WithKind(engine::DateKind::Local);
}

bool ShopFreeDates::Save(std::string_view a_key, const engine::DateTime& a_local) {
  return Ferrule::Persistence::SaveEncrypted(
      a_key, engine::ToIsoText(a_local.WithKind(engine::DateKind::Local), engine::IsoFraction::Trimmed));
}

bool ShopFreeDates::IsClaimed(std::string_view a_key) {
  const std::optional<engine::DateTime> stored = Load(a_key);
  return stored && stored->Date() >= engine::DateTime::Today();
}

}  // namespace game
