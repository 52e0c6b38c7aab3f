/*
 * Changes to the notifications take one path: a method alters m_state in memory, then Store writes
 * the whole state to the file. Construction runs the other way, with Load filling m_state from the
 * file and calling DeliverDue at once. Schedule keeps the scheduled list sorted by time, and
 * DeliverDue depends on that order because it looks at the front entry alone. The installed
 * service sits in one slot shared by Current, Install and ScopedLocalNotifications.
 */
#include "platform/services/notifications/local_notifications.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/core/runtime.h"
#include "platform/engine/log/log.h"
#include "platform/engine/storage/data_folder.h"
#include "platform/services/common/whole_file.h"

namespace services {
namespace {

// Handed out by reference, so that its callers read and replace the same pointer.
std::shared_ptr<LocalNotifications>& Installed() {
  static std::shared_ptr<LocalNotifications> installed;
  return installed;
}

// DeliverDue compares these times with the local DateTime::Now(), so they must be local too. With
// an offset of two hours 21:00 UTC becomes 23:00; 21:00 of another kind stays 21:00 and only its
// kind changes.
engine::DateTime AsLocal(const engine::DateTime& a_time) {
  return a_time.Kind() == engine::DateKind::Utc ? a_time.ToLocalTime() : a_time.WithKind(engine::DateKind::Local);
}

// As a service's callback arrives: on a later frame, or at once when no frame loop runs.
void AnswerLater(std::function<void()> a_answer) {
  if (engine::Runtime::Exists()) {
    engine::Runtime::Current().Post(std::move(a_answer), true);
  } else {
    a_answer();
  }
}

}  // namespace

LocalNotifications::LocalNotifications(std::filesystem::path a_file) : m_file(std::move(a_file)) {
  if (!m_file.empty()) Load();
}

std::shared_ptr<LocalNotifications> LocalNotifications::Current() {
  std::shared_ptr<LocalNotifications>& installed = Installed();
  if (!installed) installed = std::make_shared<LocalNotifications>(DefaultFile());
  return installed;
}

void LocalNotifications::Install(std::shared_ptr<LocalNotifications> a_service) { Installed() = std::move(a_service); }

std::filesystem::path LocalNotifications::DefaultFile() { return engine::DataFolder::Path() / "notifications.json"; }

// A remembered answer gives a finished task. Otherwise the task hangs on a source, which the
// posted answer completes or which waits in m_unanswered as long as the service lives.
engine::Task<bool> LocalNotifications::RequestPermission() {
  if (m_state.permission) return engine::Task<bool>::FromResult(*m_state.permission);
  engine::TaskSource<bool> source;
  engine::Task<bool> task = source.GetTask();
  if (!m_permissionReply.answers) {
    m_unanswered.push_back(std::move(source));
    return task;
  }
  const bool granted = m_permissionReply.granted;
  // The lambda does not own the service. m_self goes with the service, so lock() then gives null
  // and only the task is completed. The reply was copied above, so a later SetPermissionReply does
  // not alter an answer under way.
  AnswerLater([source, granted, weak = std::weak_ptr<LocalNotifications*>(m_self)]() mutable {
    if (const auto self = weak.lock()) {
      LocalNotifications& service = **self;
      // With two requests under way, the first answer to arrive is stored; the second leaves it
      // and the file alone.
      if (!service.m_state.permission) {
        service.m_state.permission = granted;
        service.Store();
      }
    }
    source.TrySetResult(granted);
  });
  return task;
}

void LocalNotifications::RegisterChannel(const NotificationChannel& a_channel) {
  auto& channels = m_state.channels;
  const auto same = std::find_if(channels.begin(), channels.end(),
                                 [&](const NotificationChannel& a_c) { return a_c.id == a_channel.id; });
  if (same != channels.end()) {
    // Registering an unchanged channel costs no write, so a program can do it at each start.
    if (*same == a_channel) return;
    *same = a_channel;
  } else {
    channels.push_back(a_channel);
  }
  Store();
}

std::optional<std::int32_t> LocalNotifications::Schedule(LocalNotification a_notification,
                                                         const engine::DateTime& a_deliveryTime) {
  if (!HasChannel(a_notification.channelId)) {
    engine::Log::Error(fmt::format("The notification \"{}\" is refused: its channel \"{}\" is not registered.",
                                   a_notification.title, a_notification.channelId));
    return std::nullopt;
  }
  const std::int32_t id = a_notification.id ? *a_notification.id : FreshId();
  a_notification.id = id;
  auto& scheduled = m_state.scheduled;
  // Erase before searching for the new place, since erasing would invalidate that iterator. A
  // shown notification of the same id stays until this one is delivered.
  std::erase_if(scheduled, [id](const TimedNotification& a_t) { return a_t.notification.id == id; });
  TimedNotification timed{std::move(a_notification), AsLocal(a_deliveryTime)};
  // upper_bound goes behind entries of the same time, so equal times are delivered in the order
  // they were scheduled: with entries at 14:00 and 20:00, a new one for 20:00 becomes the third.
  const auto at = std::upper_bound(scheduled.begin(), scheduled.end(), timed.time,
                                   [](const engine::DateTime& a_time, const TimedNotification& a_t) { return a_time < a_t.time; });
  scheduled.insert(at, std::move(timed));
  Store();
  return id;
}

bool LocalNotifications::Cancel(std::int32_t a_id) {
  // erase_if gives the number taken out; at zero nothing changed and the file is not rewritten.
  if (std::erase_if(m_state.scheduled, [a_id](const TimedNotification& a_t) { return a_t.notification.id == a_id; }) == 0) {
    return false;
  }
  Store();
  return true;
}

void LocalNotifications::CancelAllScheduled() {
  if (m_state.scheduled.empty()) return;
  m_state.scheduled.clear();
  Store();
}

bool LocalNotifications::Dismiss(std::int32_t a_id) {
  if (std::erase_if(m_state.displayed, [a_id](const TimedNotification& a_t) { return a_t.notification.id == a_id; }) == 0) {
    return false;
  }
  Store();
  return true;
}

void LocalNotifications::DismissAllDisplayed() {
  if (m_state.displayed.empty()) return;
  m_state.displayed.clear();
  Store();
}

void LocalNotifications::SetBadge(int a_badge) {
  if (m_state.badge == a_badge) return;
  m_state.badge = a_badge;
  Store();
}

std::size_t LocalNotifications::DeliverDue() {
  // Asked every frame: spare the clock reading when nothing waits.
  if (m_state.scheduled.empty()) return 0;
  // Read once, so that the whole pass measures against the same moment.
  const engine::DateTime now = engine::DateTime::Now();
  auto& scheduled = m_state.scheduled;
  std::vector<LocalNotification> delivered;
  while (!scheduled.empty() && scheduled.front().time <= now) {
    TimedNotification shown = std::move(scheduled.front());
    scheduled.erase(scheduled.begin());
    const std::optional<std::int32_t> id = shown.notification.id;
    // A notification already shown under this id gives way to the newer one.
    std::erase_if(m_state.displayed, [id](const TimedNotification& a_t) { return a_t.notification.id == id; });
    // The last positive badge of a pass wins: 2, 0, 3 leave 3, while 2, 0 leave 2.
    if (shown.notification.badgeNumber > 0) m_state.badge = shown.notification.badgeNumber;
    delivered.push_back(shown.notification);
    m_state.displayed.push_back(std::move(shown));
  }
  if (delivered.empty()) return 0;
  Store();
  // Raised last and over copies: a handler may call Schedule or Dismiss and change the lists,
  // which by now are complete and stored.
  for (const LocalNotification& notification : delivered) e_onNotificationReceived.Raise(notification);
  return delivered.size();
}

void LocalNotifications::Load() {
  std::ifstream in(m_file, std::ios::binary);
  if (!in) {
    std::error_code error;
    // A missing file is the normal first run and stays silent.
    if (std::filesystem::exists(m_file, error)) {
      engine::Log::Error(fmt::format("The notifications file {} cannot be opened; starting without it.", m_file.string()));
    }
    return;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // Closed before the file is rewritten or renamed, which some systems refuse while it is open.
  in.close();
  std::string reason;
  if (std::optional<NotificationsState> state = ReadNotificationsState(text.str(), &reason)) {
    m_state = std::move(*state);
    // No handler can be attached during construction, so what was missed shows in Displayed() and
    // Badge(), not as an event.
    DeliverDue();
    return;
  }
  std::filesystem::path aside = m_file;
  aside += ".unreadable";
  std::error_code error;
  // The error-code form does not throw, so a failed move ends up in the message and construction
  // goes on.
  std::filesystem::rename(m_file, aside, error);
  engine::Log::Error(fmt::format("The notifications file {} cannot be read ({}); {}, and the notifications start empty.",
                                 m_file.string(), reason,
                                 error ? "it could not be moved aside: " + error.message() : "it is kept as " + aside.string()));
}

void LocalNotifications::Store() {
  if (m_file.empty()) return;
  std::string reason;
  if (WriteWholeFile(m_file, WriteNotificationsState(m_state), &reason)) {
    m_writeFailed = false;
    return;
  }
  // One report per run of failures, not one per change.
  if (!m_writeFailed) {
    engine::Log::Error(fmt::format("The notifications file {} cannot be written ({}); notifications are kept in memory.",
                                   m_file.string(), reason));
  }
  m_writeFailed = true;
}

bool LocalNotifications::HasChannel(const std::string& a_id) const {
  return std::any_of(m_state.channels.begin(), m_state.channels.end(),
                     [&](const NotificationChannel& a_c) { return a_c.id == a_id; });
}

// Shown ids count as in use too, because delivering a second notification under one would replace
// it. With nextId 1 and id 1 taken, it gives 2 and leaves nextId at 3. After the largest value it
// starts again at 1, as adding one would overflow. Schedule stores the new nextId.
std::int32_t LocalNotifications::FreshId() {
  const auto inUse = [this](std::int32_t a_id) {
    const auto has = [a_id](const TimedNotification& a_t) { return a_t.notification.id == a_id; };
    return std::any_of(m_state.scheduled.begin(), m_state.scheduled.end(), has) ||
           std::any_of(m_state.displayed.begin(), m_state.displayed.end(), has);
  };
  std::int32_t id = std::max<std::int32_t>(m_state.nextId, 1);
  while (inUse(id)) id = id == std::numeric_limits<std::int32_t>::max() ? 1 : id + 1;
  m_state.nextId = id == std::numeric_limits<std::int32_t>::max() ? 1 : id + 1;
  return id;
}

ScopedLocalNotifications::ScopedLocalNotifications(std::shared_ptr<LocalNotifications> a_service)
    : m_previous(Installed()) {
  LocalNotifications::Install(std::move(a_service));
}

// The previous pointer may be null, and then the next Current() makes the default service. Nested
// scopes must end in reverse order to restore the right one.
ScopedLocalNotifications::~ScopedLocalNotifications() { LocalNotifications::Install(std::move(m_previous)); }

}  // namespace services
