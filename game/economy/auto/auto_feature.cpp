/*
 * Answers questions about an automatic feature by reading the store anew on each call, so a change
 * there counts at once and nothing has to be refreshed. Owned joins seconds and purchase, and On
 * adds the pause to it, so a bought feature without seconds is on until it is paused.
 */
#include "game/economy/auto/auto_feature.h"

#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"

namespace game {
namespace {
namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;
}  // namespace

const std::array<AutoFeature, 4>& AutoFeature::All() {
  static const std::array<AutoFeature, 4> features{{
      {Type::AUTO_BUY, Id::MERGE_OBJECT},
      {Type::AUTO_MERGE, Id::MERGE_OBJECT},
      {Type::AUTO_FORGE, Id::FORGE},
      {Type::AUTO_PET, Id::MAIN},
  }};
  return features;
}

AutoFeature AutoFeature::Of(std::string_view a_type) {
  for (const AutoFeature& feature : All()) {
    if (feature.type == a_type) return feature;
  }
  return {};
}

// AUTO_BUY gives AUTO_BUY_PAUSE.
std::string AutoFeature::PauseType() const { return std::string(type) + "_PAUSE"; }

std::int32_t AutoFeature::SecondsLeft() const { return MainGameMode::GetItemAmount(type, id); }

bool AutoFeature::BoughtForGood() const { return MainGameMode::GetItemAmount(Type::INAPP, type) > 0; }

bool AutoFeature::Owned() const { return SecondsLeft() > 0 || BoughtForGood(); }

bool AutoFeature::Paused() const { return MainGameMode::GetItemAmount(PauseType(), id) > 0; }

bool AutoFeature::On() const { return Owned() && !Paused(); }

std::int32_t AutoFeature::Speed() const {
  const std::int32_t speed = MainGameMode::GetItemAmount(type, Id::SPEED);
  // A negative amount reads as 1 too, so the result can serve as a divisor.
  return speed > 0 ? speed : 1;
}

}  // namespace game
