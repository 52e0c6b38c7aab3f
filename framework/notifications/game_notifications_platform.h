#pragma once
// GameNotificationsPlatform: the game's thin wrapper over the device's local notification
// service (services::LocalNotifications::Current() when it is made). Making one registers
// its channel and starts listening to the service's received notifications; while it lives
// in a running frame loop it also lets the service deliver what has come due, once a frame.
//
// Rules callers rely on:
// - Main thread only; make it while a runtime runs and let it end before that runtime.
// - Notifications it creates carry its channel.
// - After Dispose (also run by the destructor) nothing reaches e_onNotificationReceived.

#include <cstdint>
#include <memory>

#include "framework/notifications/game_notification.h"
#include "platform/engine/clock/date_time.h"
#include "platform/engine/events/event.h"
#include "platform/engine/routines/task.h"
#include "platform/services/notifications/local_notifications.h"

namespace engine {
class Runtime;
}

namespace Ferrule {

class GameNotificationsPlatform {
 public:
  explicit GameNotificationsPlatform(const services::NotificationChannel& a_channel);
  ~GameNotificationsPlatform();
  GameNotificationsPlatform(const GameNotificationsPlatform&) = delete;
  GameNotificationsPlatform& operator=(const GameNotificationsPlatform&) = delete;

  // Raised with each notification the service delivers while the game listens.
  engine::Event<const GameNotification&> e_onNotificationReceived;

  engine::Task<bool> RequestNotificationPermission();
  GameNotification CreateNotification() const;
  // Schedules the notification at a_deliveryTime and stores the id the service gave in it
  // (a refused one keeps its id; the service has logged why).
  void ScheduleNotification(GameNotification& a_notification, const engine::DateTime& a_deliveryTime);
  void CancelNotification(std::int32_t a_notificationId);
  void DismissNotification(std::int32_t a_notificationId);
  void CancelAllScheduledNotifications();
  void DismissAllDisplayedNotifications();

  // Clears the application badge.
  void OnForeground();
  void OnBackground() {}

  // Stops listening to the service.
  void Dispose();
  void OnLocalNotificationReceived(const services::LocalNotification& a_notification);

  services::LocalNotifications& Service() const { return *m_service; }
  const services::NotificationChannel& Channel() const { return m_channel; }

 private:
  std::shared_ptr<services::LocalNotifications> m_service;
  services::NotificationChannel m_channel;
  engine::Runtime* m_runtime = nullptr;  // whose frames deliver due notifications; null once disposed
  bool m_listening = false;
};

}  // namespace Ferrule
