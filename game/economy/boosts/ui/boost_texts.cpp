/*
 * Looks up a boost's localized template by the item's key and fills in its bonus and hours,
 * falling back to the raw template when formatting fails.
 */
#include "game/economy/boosts/ui/boost_texts.h"

#include <fmt/format.h>

#include "framework/locale/locale.h"
#include "game/core/constants/constants.h"
#include "game/core/statics/orvane_statics.h"
#include "platform/engine/log/log.h"

namespace game {

std::string BoostDescription(const Ferrule::Item& a_item, std::string_view a_hours) {
  const std::string sid = std::string(Constants::SID::PREFIX) + a_item.TypeIDPair() + "_DESC";
  const std::string text = Ferrule::Locale::GetText(sid);
  try {
    // The template is known only at run time, so a malformed one throws here.
    return fmt::format(fmt::runtime(text), OrvaneStatics::GetBoostBonusString(a_item), a_hours);
  } catch (const fmt::format_error& a_error) {
    engine::Log::Warning(fmt::format("The text of {} is not a valid format ({}): {}", sid, a_error.what(), text));
    return text;
  }
}

}  // namespace game
