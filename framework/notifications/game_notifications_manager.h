#pragma once
// GameNotificationsManager: the local reminders that bring the player back. When the game
// goes to the background it schedules one reminder on each of the next three days and one
// a week later, at the hour of day the player most often comes back, plus one eight hours
// later; when it comes back it cancels them all, clears the badge and counts the visit.
//
// On the desktop the game goes to the background when its window loses focus or the
// program quits, and comes back when the window regains focus.
//
// Rules callers rely on:
// - Initialize once, on a live component (it runs a routine), after localisation: the texts
//   are ten titles and bodies in the order of ENotificationType (DAY_NEXT title, body, DAY_2
//   title, body, ...). The component must outlive the loading scene for reminders to be
//   managed during play.
// - Focus changes schedule and cancel nothing until the permission request has answered;
//   the focus state is followed all the same, and when the answer comes the manager acts on
//   it: it schedules when the game is in the background by then, and comes back otherwise.
// - Fewer than eight texts give no reminder; eight or nine give the four day reminders. The
//   eight-hour reminder also needs its title localized (not beginning with "SID_").
// - Bodies may hold "\n" for a line break (notification_text.h); a text is never refused.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/notifications/game_notifications_platform.h"
#include "framework/notifications/pending_notification.h"
#include "platform/engine/clock/date_time.h"
#include "platform/engine/clock/duration.h"
#include "platform/engine/core/component.h"
#include "platform/engine/routines/routine.h"

namespace Ferrule {

class GameNotificationsManager : public engine::Component {
 public:
  // The reminder ids; ALL names every one of them.
  enum class ENotificationType { DAY_NEXT = 1, DAY_2 = 2, DAY_3 = 3, DAY_7 = 4, HOURS = 5, ALL = 6 };

  static constexpr engine::Duration MinimumNotificationTime = engine::Duration::FromTicks(2 * engine::Duration::kTicksPerSecond);
  static constexpr std::string_view kChannelName = "FerruleNotifications";
  static constexpr std::string_view kChannelDescription = "Game notifications";
  static constexpr std::int32_t kBadgeNumber = 2;
  static constexpr int kHoursAfterLeaving = 8;

  // a_channelName empty: the application's identifier. a_notificationStrings none: the
  // localized texts of the default ids (DefaultTextIds). A second call only logs an error,
  // but its channel and texts replace the earlier ones.
  void Initialize(std::string_view a_channelName = {},
                  std::optional<std::vector<std::string>> a_notificationStrings = std::nullopt);

  // Adds a pending notification, scheduled by the next ScheduleAllNotifications.
  void CreateNotification(std::int32_t a_id, std::string_view a_title, std::string_view a_body,
                          const engine::DateTime& a_deliveryTime);
  // Schedules one reminder at once (badge 2); not kept in the pending list.
  void CreateAndSendNotification(std::int32_t a_id, std::string_view a_title, std::string_view a_body,
                                 const engine::DateTime& a_deliveryTime);
  // Schedules the five reminders as of now.
  void CreateTimeNotifications();
  // Schedules every pending notification that is due later and not yet scheduled.
  void ScheduleAllNotifications();
  // Cancels every scheduled notification of the application; pending ones stay, unscheduled.
  void CancelAllNotifications();
  void OnForegrounding();
  void OnBackgrounding();

  // The ids whose localized texts are used when Initialize is given none.
  static const std::vector<std::string>& DefaultTextIds();

  GameNotificationsPlatform* Platform() const { return m_platform.get(); }
  const std::vector<PendingNotification>& PendingNotifications() const { return m_pendingNotifications; }
  bool Initialized() const { return m_initialized; }
  bool InForeground() const { return m_inForeground; }
  const std::string& ChannelId() const { return m_channelID; }
  const std::vector<std::string>& NotificationTexts() const { return m_notificationTexts; }

 protected:
  void OnApplicationFocus(bool a_focused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  engine::Routine InitializeRoutine();
  // The permission request has answered: the manager schedules and cancels from now on.
  bool Ready() const { return m_platform && m_initialized && m_permissionAnswered; }
  GameNotification BuildNotification(std::int32_t a_id, std::string_view a_title, std::string_view a_body) const;

  std::unique_ptr<GameNotificationsPlatform> m_platform;
  std::vector<PendingNotification> m_pendingNotifications;
  bool m_initialized = false;
  bool m_permissionAnswered = false;
  bool m_inForeground = true;
  std::vector<std::string> m_notificationTexts;
  std::string m_channelID;
};

}  // namespace Ferrule
