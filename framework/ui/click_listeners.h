#pragma once
// ClickListener and DoubleClickListener: plain events for a click, or for a second click
// inside a window of ClickDelay seconds of game time, on the element they sit on.
//
// A double-click window opens at each click that does not complete a double click; the
// click count is not reset when a window lapses, so a click inside the next window raises.

#include "platform/engine/core/component.h"
#include "platform/engine/events/event.h"
#include "platform/engine/input/pointer_receivers.h"

namespace Ferrule {

class ClickListener : public engine::Component, public engine::ClickReceiver {
 public:
  engine::Event<> EventOnClick;

  void OnPointerClick(engine::PointerEvent& a_event) override;
};

class DoubleClickListener : public engine::Component, public engine::ClickReceiver {
 public:
  engine::Event<> EventDoubleClick;
  float ClickDelay = 0.5f;
  float ClickDelayRemained = 0.0f;  // at most 0 while no window is open
  int ClickCount = 0;

  // One click, as the pointer makes it.
  void Click();
  void OnPointerClick(engine::PointerEvent& a_event) override;

 protected:
  void Update() override;
};

}  // namespace Ferrule
