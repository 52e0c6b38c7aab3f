/*
 * Schedules reminders when the player leaves and withdraws them on return. Initialize stores the
 * channel and texts, then starts a routine that creates the platform and waits for the permission
 * answer; after that, focus changes lead to OnForegrounding or OnBackgrounding. Time reminders go
 * straight to the platform and are rebuilt at each departure, while notifications from
 * CreateNotification wait in a list and carry a scheduled mark. Cancelling clears both kinds from
 * the service but keeps the list, so its entries can be scheduled again.
 */
#include "framework/notifications/game_notifications_manager.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "framework/locale/locale.h"
#include "framework/notifications/notification_text.h"
#include "framework/persistence/persistence.h"
#include "platform/engine/desktop/app_identity.h"
#include "platform/engine/log/log.h"

namespace Ferrule {
namespace {

using EType = GameNotificationsManager::ENotificationType;

std::int32_t IdOf(EType a_type) { return static_cast<std::int32_t>(a_type); }

// The day reminders: id, days after today, index of the title (the body follows it).
struct DayReminder {
  EType type;
  int days;
  std::size_t title;
};
// Titles sit at even indices with their bodies right after: DAY_7 uses texts 6 and 7, which is why
// kDayTexts is 8. A new row needs its two texts in DefaultTextIds, and the limits and kHoursTitle
// moved to match.
constexpr DayReminder kDayReminders[] = {
    {EType::DAY_NEXT, 1, 0},
    {EType::DAY_2, 2, 2},
    {EType::DAY_3, 3, 4},
    {EType::DAY_7, 7, 6},
};
constexpr std::size_t kDayTexts = 8;
constexpr std::size_t kAllTexts = 10;
constexpr std::size_t kHoursTitle = 8;

}  // namespace

const std::vector<std::string>& GameNotificationsManager::DefaultTextIds() {
  // The order is fixed by the indices in kDayReminders and kHoursTitle; moving an entry would pair
  // a reminder with the wrong text.
  static const std::vector<std::string> ids = {
      "SID_NOTIF_DAY1_T", "SID_NOTIF_DAY1_D", "SID_NOTIF_DAY2_T",   "SID_NOTIF_DAY2_D",   "SID_NOTIF_DAY3_T",
      "SID_NOTIF_DAY3_D", "SID_NOTIF_DAY7_T", "SID_NOTIF_DAY7_D", "SID_NOTIF_8HOURS_T", "SID_NOTIF_8HOURS_D",
  };
  return ids;
}

void GameNotificationsManager::Initialize(std::string_view a_channelName,
                                          std::optional<std::vector<std::string>> a_notificationStrings) {
  // Channel and texts are stored before the routine starts, because it builds the platform's
  // channel from m_channelID.
  m_channelID = a_channelName.empty() ? std::string(engine::kAppIdentifier) : std::string(a_channelName);
  if (a_notificationStrings) {
    m_notificationTexts = std::move(*a_notificationStrings);
  } else {
    m_notificationTexts.clear();
    for (const std::string& id : DefaultTextIds()) m_notificationTexts.push_back(Locale::GetText(id));
  }
  StartRoutine(InitializeRoutine());
}

engine::Routine GameNotificationsManager::InitializeRoutine() {
  if (m_initialized) {
    engine::Log::Error("NotificationsManager already initialized.", this);
    co_return;
  }
  m_pendingNotifications.clear();
  m_platform = std::make_unique<GameNotificationsPlatform>(
      services::NotificationChannel{m_channelID, std::string(kChannelName), std::string(kChannelDescription)});
  // Set before the wait, so a second Initialize made while the request is still open ends in the
  // error above and does not replace the platform.
  m_initialized = true;

  const engine::Task<bool> permission = m_platform->RequestNotificationPermission();
  // A refusal and a failed request both count as an answer. Letting the exception out would leave
  // m_permissionAnswered false, and focus changes would then never schedule anything.
  try {
    if (!co_await permission) engine::Log::Message("Notifications are not permitted; reminders are scheduled all the same.", this);
  } catch (const std::exception& error) {
    engine::Log::Warning(fmt::format("The notification permission request ended without an answer: {}", error.what()), this);
  }
  m_permissionAnswered = true;
  // The player may have left while the request was open; come back only if still here.
  if (m_inForeground) {
    OnForegrounding();
  } else {
    OnBackgrounding();
  }
}

void GameNotificationsManager::OnApplicationFocus(bool a_focused) {
  // Recorded before the Ready test, because InitializeRoutine reads it once the permission answer
  // arrives.
  m_inForeground = a_focused;
  if (!Ready()) return;
  if (a_focused) {
    OnForegrounding();
  } else {
    OnBackgrounding();
  }
}

void GameNotificationsManager::OnApplicationQuit() {
  // Quitting is leaving, unless the window had already lost focus and the reminders of that
  // moment stand.
  if (m_inForeground) OnApplicationFocus(false);
}

void GameNotificationsManager::OnDestroy() {
  if (!m_platform) return;
  m_platform->Dispose();
  // A quit notice that comes after this finds the manager already away and schedules nothing.
  m_inForeground = false;
}

void GameNotificationsManager::OnForegrounding() {
  if (m_platform) m_platform->OnForeground();
  CancelAllNotifications();
  // Runs at start as well as on each return, so starting the game adds a visit to the hour
  // statistics that GetMostVisitedTime reads.
  Persistence::AddVisitedTime(engine::DateTime::Now());
}

void GameNotificationsManager::OnBackgrounding() {
  CreateTimeNotifications();
  ScheduleAllNotifications();
}

void GameNotificationsManager::CancelAllNotifications() {
  if (!m_initialized) {
    engine::Log::Error("Must call Initialize() first.", this);
    return;
  }
  if (!m_platform) return;
  m_platform->CancelAllScheduledNotifications();
  // Without this the list would still count as scheduled after the service dropped it, and
  // ScheduleAllNotifications would skip those entries at the next departure.
  for (PendingNotification& pending : m_pendingNotifications) pending.MarkUnscheduled();
}

void GameNotificationsManager::CreateTimeNotifications() {
  const int hour = Persistence::GetMostVisitedTime();
  const std::vector<std::string>& texts = m_notificationTexts;
  if (texts.size() < kDayTexts) return;
  // Local midnight is the base: leaving on the 2nd at 00:30 with hour 20 puts DAY_NEXT on the 3rd
  // at 20:00.
  const engine::DateTime today = engine::DateTime::Today();
  for (const DayReminder& day : kDayReminders) {
    CreateAndSendNotification(IdOf(day.type), texts[day.title], texts[day.title + 1],
                              today.AddDays(day.days).AddHours(hour));
  }
  // A title still showing its id has no text in the player's language.
  if (texts.size() < kAllTexts || texts[kHoursTitle].starts_with("SID_")) return;
  // Counts from the moment of leaving, not from the usual hour: leaving at 15:00 gives 23:00.
  CreateAndSendNotification(IdOf(EType::HOURS), texts[kHoursTitle], texts[kHoursTitle + 1],
                            engine::DateTime::Now().AddHours(kHoursAfterLeaving));
}

GameNotification GameNotificationsManager::BuildNotification(std::int32_t a_id, std::string_view a_title,
                                                             std::string_view a_body) const {
  // Uses m_platform unchecked, so callers test it first. The platform's notification already
  // carries the channel id.
  GameNotification notification = m_platform->CreateNotification();
  notification.SetId(a_id);
  notification.SetTitle(std::string(a_title));
  notification.SetBody(UnescapeNotificationText(a_body));
  return notification;
}

void GameNotificationsManager::CreateAndSendNotification(std::int32_t a_id, std::string_view a_title,
                                                         std::string_view a_body, const engine::DateTime& a_deliveryTime) {
  if (!m_platform) return;
  // The id that scheduling may write back lands in this local object and goes no further.
  GameNotification notification = BuildNotification(a_id, a_title, a_body);
  notification.SetBadgeNumber(kBadgeNumber);
  m_platform->ScheduleNotification(notification, a_deliveryTime);
}

void GameNotificationsManager::CreateNotification(std::int32_t a_id, std::string_view a_title, std::string_view a_body,
                                                  const engine::DateTime& a_deliveryTime) {
  if (!m_initialized || !m_platform) {
    engine::Log::Error("Must call Initialize() first.", this);
    return;
  }
  m_pendingNotifications.emplace_back(BuildNotification(a_id, a_title, a_body), a_deliveryTime, false);
}

void GameNotificationsManager::ScheduleAllNotifications() {
  if (!m_platform) return;
  const engine::DateTime now = engine::DateTime::Now();
  for (PendingNotification& pending : m_pendingNotifications) {
    // An entry due now or earlier is passed over but stays in the list unscheduled; the mark keeps
    // repeated calls from scheduling the same entry twice.
    if (pending.Scheduled() || pending.DeliveryTime() <= now) continue;
    m_platform->ScheduleNotification(pending.Notification(), pending.DeliveryTime());
    pending.Schedule();
  }
}

}  // namespace Ferrule
