/*
 * Keeps the level text, the experience text and the slider in step with the stored level and
 * experience. Enabling subscribes to the change events and shows what is stored; if play has not
 * begun, a one-time subscription repeats that when it does. The events serve mainly as signals:
 * RefreshLevelSlider reads level and experience afresh from the game mode, so it does not depend
 * on which of the two changed first.
 */
#include "game/progression/player/ui_player_level_counter.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "framework/bignum/big_num_statics.h"
#include "framework/locale/locale.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

// An experience beyond the float range sits at the slider's end instead of leaving it.
float ToSliderValue(const mpz_class& a_value) {
  // The clamp has to come before the cast, because converting a double outside the float range is
  // undefined. 10^400 exceeds even a double, arrives as infinity and ends as the largest float.
  const double value = a_value.get_d();
  const double top = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(value, -top, top));
}

}  // namespace

void UIPlayerLevelCounter::OnEnableRoutine() {
  ToggleSubsToChanges(true);
  if (!MainGameMode::Initialized()) ToggleSubsToBeginPlay(true);
  ShowStoredLevel();
}

void UIPlayerLevelCounter::OnDisableRoutine() {
  ToggleSubsToBeginPlay(false);
  ToggleSubsToChanges(false);
}

void UIPlayerLevelCounter::OnMainGameModeBeginPlayEvent() {
  // One call is enough; from here on the change events keep the widget current.
  ToggleSubsToBeginPlay(false);
  ShowStoredLevel();
}

void UIPlayerLevelCounter::ShowStoredLevel() {
  // Goes through the change handler, so the first display and later updates share one path,
  // overrides included.
  if (Ferrule::Item* level = MainGameMode::Get(Type::PLAYER, Id::LEVEL)) OnItemChangeEvent(*level, 0, true);
}

void UIPlayerLevelCounter::OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t /*a_delta*/, bool /*a_newFlag*/) {
  if (a_current.type != Type::PLAYER || a_current.id != Id::LEVEL) return;
  // A new level also moves the bound, so the bar is refreshed along with the level text.
  RefreshLevelSlider();
  if (engine::Label* level = m_leveCounter.Get()) {
    level->SetText(fmt::format("{0} {1}", Ferrule::Locale::GetText(Constants::SID::LEVEL), a_current.amount));
  }
}

void UIPlayerLevelCounter::OnBigNumChangeEvent(Ferrule::BigNum& a_current, const Ferrule::BigNum& /*a_delta*/) {
  if (a_current.id == Id::XP) RefreshLevelSlider();
}

void UIPlayerLevelCounter::RefreshLevelSlider() {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  if (!configs) return;
  const std::int32_t level = MainGameMode::GetItemAmount(Type::PLAYER, Id::LEVEL);
  const mpz_class experience = MainGameMode::Get(Id::XP).amount;
  const auto [lower, upper] = configs->general.GetLevelBounds(level);
  if (engine::Label* progress = m_xpProgress.Get()) {
    progress->SetText(Ferrule::BigNumStatics::ToUIString(experience) + " / " + Ferrule::BigNumStatics::ToUIString(upper));
  }
  if (engine::Slider* slider = m_xpSlider.Get()) {
    // The range goes first because the slider holds its value within it: 50 set while the range
    // still ends at 38 would stay at 38 after a level-up to 58.
    slider->SetRange(static_cast<float>(lower), static_cast<float>(upper));
    slider->SetValue(ToSliderValue(experience), false);
  }
}

void UIPlayerLevelCounter::ToggleSubsToBeginPlay(bool a_on) {
  // Removing before adding keeps at most one subscription however often this is called with true.
  GameWideEvents::e_onMainGameModeBeginPlay.Remove(this, &UIPlayerLevelCounter::OnMainGameModeBeginPlayEvent);
  if (a_on) GameWideEvents::e_onMainGameModeBeginPlay.Add(this, &UIPlayerLevelCounter::OnMainGameModeBeginPlayEvent);
}

void UIPlayerLevelCounter::ToggleSubsToChanges(bool a_on) {
  GameWideEvents::e_onItemChange.Remove(this, &UIPlayerLevelCounter::OnItemChangeEvent);
  GameWideEvents::e_onBigNumChange.Remove(this, &UIPlayerLevelCounter::OnBigNumChangeEvent);
  if (!a_on) return;
  GameWideEvents::e_onItemChange.Add(this, &UIPlayerLevelCounter::OnItemChangeEvent);
  GameWideEvents::e_onBigNumChange.Add(this, &UIPlayerLevelCounter::OnBigNumChangeEvent);
}

}  // namespace game
