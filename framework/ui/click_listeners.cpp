/*
 * Turns pointer clicks into events, telling a double click by a click count and a countdown that
 * Update runs down.
 */
#include "framework/ui/click_listeners.h"

#include "platform/engine/time/time.h"

namespace Ferrule {

void ClickListener::OnPointerClick(engine::PointerEvent& /*a_event*/) { EventOnClick.Raise(); }

void DoubleClickListener::Update() {
  if (ClickDelayRemained > 0.0f) ClickDelayRemained -= engine::Time::DeltaTime();
}

void DoubleClickListener::Click() {
  ++ClickCount;
  if (ClickCount >= 2 && ClickDelayRemained > 0.0f) {
    EventDoubleClick.Raise();
    // Closes the window and clears the count, so the next click starts a new pair.
    ClickDelayRemained = -1.0f;
    ClickCount = 0;
  } else {
    ClickDelayRemained = ClickDelay;
  }
}

void DoubleClickListener::OnPointerClick(engine::PointerEvent& /*a_event*/) { Click(); }

}  // namespace Ferrule
