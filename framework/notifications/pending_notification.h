#pragma once
// PendingNotification: a notification the reminder manager holds back until it schedules
// all of its pending ones at once, with its delivery time (local) and whether it has been
// handed to the service since the last cancel.

#include <utility>

#include "framework/notifications/game_notification.h"
#include "platform/engine/clock/date_time.h"

namespace Ferrule {

class PendingNotification {
 public:
  PendingNotification(GameNotification a_notification, const engine::DateTime& a_deliveryTime, bool a_scheduled = false)
      : m_notification(std::move(a_notification)), m_deliveryTime(a_deliveryTime), m_scheduled(a_scheduled) {}

  // Kept with the notification for its writers and readers; nothing in the game sets it.
  bool reschedule = false;

  GameNotification& Notification() { return m_notification; }
  const GameNotification& Notification() const { return m_notification; }
  const engine::DateTime& DeliveryTime() const { return m_deliveryTime; }
  bool Scheduled() const { return m_scheduled; }
  void Schedule() { m_scheduled = true; }
  // After the service dropped every scheduled notification.
  void MarkUnscheduled() { m_scheduled = false; }

 private:
  GameNotification m_notification;
  engine::DateTime m_deliveryTime;
  bool m_scheduled = false;
};

}  // namespace Ferrule
