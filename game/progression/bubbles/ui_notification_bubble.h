#pragma once
// UINotificationBubble: the base of the small markers on menu buttons and tabs that tell the
// player something can be done there. A bubble shows or hides its own scene object: the
// object is active exactly when the subclass's condition holds. The condition is evaluated
// once when play begins (or at once when the bubble comes into being after that) and again
// on each of the subclass's triggers, never per frame. Bubbles only read.
//
// Rules callers rely on:
// - Listening follows the component's life, not its activity: a hidden bubble still hears
//   its triggers. Build the bubble's object active under an active parent, so that it comes
//   into being (and subscribes) at once; its first refresh then sets its activity.
// - Subclasses override GetNotificationState, and the handlers of their triggers (which call
//   RefreshNotification); those that need more triggers extend ToggleSubsToEvents.

#include <cstdint>

#include "framework/bignum/big_num.h"
#include "framework/items/item.h"
#include "platform/engine/core/component.h"

namespace game {

class UINotificationBubble : public engine::Component {
 public:
  // Sets the bubble's object active exactly when GetNotificationState() holds.
  virtual void RefreshNotification();
  virtual bool GetNotificationState() const { return false; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

  virtual void OnMainGameModeBeginPlayEvent();
  // The base subscribes the item and big-number handlers to the hub.
  virtual void ToggleSubsToEvents(bool a_on);
  virtual void OnItemChangeEvent(Ferrule::Item& /*a_current*/, std::int32_t /*a_delta*/, bool /*a_newItem*/) {}
  virtual void OnBigNumChangeEvent(Ferrule::BigNum& /*a_current*/, const Ferrule::BigNum& /*a_delta*/) {}
};

}  // namespace game
