#pragma once
// WeeklyRewardController: clears the weekly shop claims once a week. When play begins, and
// the last reset lies before the most recent Monday at the clock time of that reset, every
// "WEEKLY_REWARD" counter goes back to 0 and the reset moment is stored.
//
// Rules callers rely on: it lives on the main game mode's own object and is begun last; a
// week that turns during play counts at the next start. The cleared counters are saved
// together with the reset moment.

#include "game/core/interfaces/progression_interfaces.h"
#include "platform/engine/clock/date_time.h"
#include "platform/engine/core/component.h"

namespace game {

class WeeklyRewardController : public engine::Component, public IWeeklyRewardController {
 public:
  void BeginPlay() override;
  void EndPlay() override {}

  // The first moment after a_lastReset at which the weekly rewards reset again: the next
  // Monday (a full week on for a Monday) at the same clock time.
  static engine::DateTime NextResetAfter(const engine::DateTime& a_lastReset);
};

}  // namespace game
