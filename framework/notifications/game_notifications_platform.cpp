/*
 * Ties one notification channel to the current notification service and drives its deliveries.
 * Construction registers the channel, listens for received notifications and, when a runtime
 * exists, has the service deliver what is due at the start of a frame. Received notifications are
 * wrapped and passed to this object's own listeners. Both hooks hold a pointer to this object, so
 * Dispose must remove them before it is gone.
 */
#include "framework/notifications/game_notifications_platform.h"

#include "platform/engine/core/runtime.h"

namespace Ferrule {
namespace {

// Hooks are removed by owner and tag, so each keeps its own number.
constexpr std::uintptr_t kReceivedTag = 1;
constexpr std::uintptr_t kDeliveryTag = 2;

}  // namespace

GameNotificationsPlatform::GameNotificationsPlatform(const services::NotificationChannel& a_channel)
    : m_service(services::LocalNotifications::Current()), m_channel(a_channel) {
  m_service->RegisterChannel(m_channel);
  m_service->e_onNotificationReceived.Add(
      this, kReceivedTag, [this](const services::LocalNotification& a_notification) { OnLocalNotificationReceived(a_notification); });
  m_listening = true;
  // Without a runtime no frame hook is added, and this object never asks for deliveries.
  if (engine::Runtime::Exists()) {
    m_runtime = &engine::Runtime::Current();
    m_runtime->Phase(engine::FramePhase::FrameStart).Add(this, kDeliveryTag, [this] { m_service->DeliverDue(); });
  }
}

GameNotificationsPlatform::~GameNotificationsPlatform() { Dispose(); }

engine::Task<bool> GameNotificationsPlatform::RequestNotificationPermission() { return m_service->RequestPermission(); }

GameNotification GameNotificationsPlatform::CreateNotification() const {
  services::LocalNotification notification;
  notification.channelId = m_channel.id;
  return GameNotification(std::move(notification));
}

void GameNotificationsPlatform::ScheduleNotification(GameNotification& a_notification,
                                                     const engine::DateTime& a_deliveryTime) {
  // The id the service settles on is written back to the caller's notification; when it returns
  // none, the old id stays.
  if (const std::optional<std::int32_t> id = m_service->Schedule(a_notification.InternalNotification(), a_deliveryTime)) {
    a_notification.SetId(*id);
  }
}

void GameNotificationsPlatform::CancelNotification(std::int32_t a_notificationId) { m_service->Cancel(a_notificationId); }

void GameNotificationsPlatform::DismissNotification(std::int32_t a_notificationId) { m_service->Dismiss(a_notificationId); }

void GameNotificationsPlatform::CancelAllScheduledNotifications() { m_service->CancelAllScheduled(); }

void GameNotificationsPlatform::DismissAllDisplayedNotifications() { m_service->DismissAllDisplayed(); }

void GameNotificationsPlatform::OnForeground() { m_service->SetBadge(0); }

// May run twice, from the manager's OnDestroy and again from the destructor: m_listening and
// m_runtime are cleared, so the second run removes nothing.
void GameNotificationsPlatform::Dispose() {
  if (m_listening) m_service->e_onNotificationReceived.Remove(this, kReceivedTag);
  m_listening = false;
  // The runtime may have ended first (it never should); its hooks went with it then.
  if (m_runtime && engine::Runtime::Exists() && &engine::Runtime::Current() == m_runtime) {
    m_runtime->Phase(engine::FramePhase::FrameStart).Remove(this, kDeliveryTag);
  }
  m_runtime = nullptr;
}

void GameNotificationsPlatform::OnLocalNotificationReceived(const services::LocalNotification& a_notification) {
  // Wrapping copies the notification, so it is skipped when nobody listens.
  if (!e_onNotificationReceived.Empty()) e_onNotificationReceived.Raise(GameNotification(a_notification));
}

}  // namespace Ferrule
