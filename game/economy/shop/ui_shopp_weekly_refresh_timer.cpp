/*
 * Works out the remaining time from the clock on each tick instead of counting down, so a late
 * tick causes no lasting error. Ticking is switched on and off with the component.
 */
#include "game/economy/shop/ui_shopp_weekly_refresh_timer.h"

#include "framework/extensions/extension_methods.h"
#include "framework/utils/timer_format.h"
#include "platform/engine/clock/date_time.h"
#include "platform/engine/ui/label.h"

namespace game {

double UIShoppWeeklyRefreshTimer::SecondsToNextWeek() {
  // Sunday at 23:00 gives 3600 seconds.
  const engine::DateTime monday = Ferrule::ExtensionMethods::NextDayOfTheWeek(engine::DateTime::Today(), engine::Weekday::Monday);
  return (monday - engine::DateTime::Now()).TotalSeconds();
}

void UIShoppWeeklyRefreshTimer::OnEnable() { ToggleTickCoroutine(true, 0.0f); }

void UIShoppWeeklyRefreshTimer::OnDisable() { ToggleTickCoroutine(false); }

void UIShoppWeeklyRefreshTimer::TickRoutine() {
  if (engine::Label* timer = m_timer.Get()) timer->SetText(Ferrule::TimerFormat::LongTime(SecondsToNextWeek()));
}

}  // namespace game
