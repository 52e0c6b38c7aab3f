/*
 * Adds the watches left today to a shop entry and, once none is left, a countdown to midnight that
 * ticks every second. Refresh starts the countdown and disabling the entry stops it. Both go
 * through ToggleTimerCoroutine, which stops the old routine before starting another, so one handle
 * is enough.
 */
#include "game/economy/shop/ui_shop_entry_ad_caps.h"

#include <string>

#include "framework/utils/timer_format.h"
#include "platform/engine/clock/date_time.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/label.h"

namespace game {
namespace {

constexpr float kTickSeconds = 1.0f;

}  // namespace

void UIShopEntry_AdCaps::Refresh() {
  UIShopEntry::Refresh();
  std::int32_t remained = 0;
  std::string remainedText;
  if (!IsAdCapped(remained, remainedText)) return;
  if (engine::Label* text = m_remainedText.Get()) text->SetText(remainedText);
  const bool usedUp = remained <= 0;
  if (usedUp && !TimerRunning()) ToggleTimerCoroutine(true);
  if (engine::SceneObject* background = m_timerBackground.Get()) background->SetActive(usedUp);
}

void UIShopEntry_AdCaps::OnDisableRoutine() {
  UIShopEntry::OnDisableRoutine();
  ToggleTimerCoroutine(false);
}

void UIShopEntry_AdCaps::ToggleTimerCoroutine(bool a_on) {
  StopRoutine(m_timerCoroutine);
  m_timerCoroutine = {};
  if (a_on && CanRunRoutines()) m_timerCoroutine = StartRoutine(TimerRoutine());
}

engine::Routine UIShopEntry_AdCaps::TimerRoutine() {
  while (CanRunRoutines()) {
    // Tomorrow is worked out anew on each tick, so a countdown still running at midnight goes on
    // with the next day's hours instead of ending.
    const double left = (engine::DateTime::Today().AddDays(1) - engine::DateTime::Now()).TotalSeconds();
    if (engine::Label* time = m_remainedTime.Get()) time->SetText(Ferrule::TimerFormat::LongTime(left));
    co_await engine::WaitForSeconds(kTickSeconds);
  }
  m_timerCoroutine = {};
}

}  // namespace game
