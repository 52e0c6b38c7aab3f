#pragma once
// LocalNotifications: our stand-in for the device's local notification service. It keeps
// the application's channels, the notifications scheduled for later, the ones shown and the
// application badge, and writes all of it after every change to a JSON file a person can
// read (<data folder>/notifications.json for the program). Nothing is shown on the desktop:
// its notification libraries need a running notification daemon, which this machine may
// lack, so the file is the record of what the player would see.
//
// Rules callers rely on:
// - Main thread only. Times are local; a UTC time is converted and an unspecified one is
//   taken as local.
// - Scheduling under an id already scheduled replaces that notification; one without an id
//   gets a fresh one. Notifications must name a registered channel, else they are refused
//   with an error.
// - A scheduled notification is delivered (moved to the shown ones, its badge number set as
//   the application badge, e_onNotificationReceived raised) by DeliverDue once its time has
//   come; loading the file delivers what came due while the program was not running.
// - The permission request answers on a later frame (at once when no runtime runs), as
//   configured; once answered, later requests answer the same.
// - A file that cannot be read is logged, moved aside to <file>.unreadable and replaced by
//   an empty state; a file that cannot be written is logged and the state lives on in memory.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/clock/date_time.h"
#include "platform/engine/events/event.h"
#include "platform/engine/routines/task.h"
#include "platform/services/notifications/local_notification.h"
#include "platform/services/notifications/notifications_state.h"

namespace services {

class LocalNotifications {
 public:
  // How the permission request answers until it has answered once.
  struct PermissionReply {
    bool granted = true;
    bool answers = true;  // false: the request never answers
  };

  // The state is read from a_file when it exists; an empty path keeps it in memory only.
  explicit LocalNotifications(std::filesystem::path a_file = {});
  LocalNotifications(const LocalNotifications&) = delete;
  LocalNotifications& operator=(const LocalNotifications&) = delete;

  // The installed service, or the program's own over DefaultFile(), made on first use.
  static std::shared_ptr<LocalNotifications> Current();
  // Installs a service for the whole program; null makes the next Current() make the
  // default one again.
  static void Install(std::shared_ptr<LocalNotifications> a_service);
  static std::filesystem::path DefaultFile();

  void SetPermissionReply(PermissionReply a_reply) { m_permissionReply = a_reply; }
  engine::Task<bool> RequestPermission();
  // The answer given, none before the first.
  std::optional<bool> Permission() const { return m_state.permission; }

  // Adds the channel, or replaces the one of the same id.
  void RegisterChannel(const NotificationChannel& a_channel);
  const std::vector<NotificationChannel>& Channels() const { return m_state.channels; }

  // The id the notification is scheduled under, none when it was refused.
  std::optional<std::int32_t> Schedule(LocalNotification a_notification, const engine::DateTime& a_deliveryTime);
  // Cancel takes a scheduled notification out, Dismiss a shown one; each gives false when
  // there was none of that id.
  bool Cancel(std::int32_t a_id);
  void CancelAllScheduled();
  bool Dismiss(std::int32_t a_id);
  void DismissAllDisplayed();

  int Badge() const { return m_state.badge; }
  void SetBadge(int a_badge);

  // Delivers every scheduled notification whose time has come, in time order; gives how many.
  std::size_t DeliverDue();

  // Scheduled ones in delivery order; shown ones in the order they were shown.
  const std::vector<TimedNotification>& Scheduled() const { return m_state.scheduled; }
  const std::vector<TimedNotification>& Displayed() const { return m_state.displayed; }
  const std::filesystem::path& File() const { return m_file; }

  engine::Event<const LocalNotification&> e_onNotificationReceived;

 private:
  void Load();
  void Store();
  bool HasChannel(const std::string& a_id) const;
  std::int32_t FreshId();

  std::filesystem::path m_file;
  NotificationsState m_state;
  PermissionReply m_permissionReply;
  bool m_writeFailed = false;
  std::vector<engine::TaskSource<bool>> m_unanswered;
  // Answers posted for later check it, so that none reaches a service that has gone.
  std::shared_ptr<LocalNotifications*> m_self = std::make_shared<LocalNotifications*>(this);
};

// Installs a service while it lives and puts the previous one back when it ends (tests).
class ScopedLocalNotifications {
 public:
  explicit ScopedLocalNotifications(std::shared_ptr<LocalNotifications> a_service);
  ~ScopedLocalNotifications();
  ScopedLocalNotifications(const ScopedLocalNotifications&) = delete;
  ScopedLocalNotifications& operator=(const ScopedLocalNotifications&) = delete;

 private:
  std::shared_ptr<LocalNotifications> m_previous;
};

}  // namespace services
