#pragma once
// NotificationsState: everything the local notification stand-in keeps, and its JSON file
// form, written for people to read:
//   {"permission": "granted" | "denied" | "not asked", "badge": 2, "nextId": 6,
//    "channels": [{"id", "name", "description"}],
//    "scheduled": [{"id", "channel", "title", "body", "data", "badge", "time"}],
//    "displayed": [the same]}
// Times are ISO 8601 local times with their offset ("2024-01-02T20:00:00+02:00").

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/notifications/local_notification.h"

namespace services {

struct NotificationsState {
  std::optional<bool> permission;  // none: never asked
  int badge = 0;
  std::int32_t nextId = 1;         // where fresh ids start looking
  std::vector<NotificationChannel> channels;
  std::vector<TimedNotification> scheduled;
  std::vector<TimedNotification> displayed;
};

std::string WriteNotificationsState(const NotificationsState& a_state);
// None, with the fault in o_error, unless the text is a state in the form above: every
// notification with an id and a valid time. Keys the form lacks are ignored.
std::optional<NotificationsState> ReadNotificationsState(std::string_view a_text, std::string* o_error);

}  // namespace services
