#pragma once
// UIShoppWeeklyRefreshTimer: the countdown label of the weekly rewards: while enabled it
// shows, every second, the time left to next Monday's local midnight (on a Monday, the one a
// week later). It only displays; the weekly reset happens at a start of play.

#include "framework/ticking/with_ticking_coroutine.h"
#include "platform/engine/core/ref.h"

namespace engine {
class Label;
}

namespace game {

class UIShoppWeeklyRefreshTimer : public Ferrule::WithTickingCoroutine {
 public:
  engine::Ref<engine::Label> m_timer;

  // Seconds from now to the next Monday's local midnight.
  static double SecondsToNextWeek();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void TickRoutine() override;
};

}  // namespace game
