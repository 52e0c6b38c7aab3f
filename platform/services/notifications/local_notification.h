#pragma once
// What the device's local notification service knows of one notification and of the channel
// it is posted under. Plain values: the service keeps its own copies.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/clock/date_time.h"

namespace services {

// A channel groups an application's notifications under a name the player can switch off.
struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;

  friend bool operator==(const NotificationChannel&, const NotificationChannel&) = default;
};

// A new one holds the service's defaults: no id (the service gives one when it is
// scheduled), empty texts and no badge.
struct LocalNotification {
  std::optional<std::int32_t> id;
  std::string channelId;
  std::string title;
  std::string body;
  std::string data;
  std::int32_t badgeNumber = 0;  // the application badge once shown; 0 leaves the badge alone

  friend bool operator==(const LocalNotification&, const LocalNotification&) = default;
};

// A notification with its moment: when it is due (scheduled ones) or when it was shown
// (displayed ones). Always in local time, always with its id.
struct TimedNotification {
  LocalNotification notification;
  engine::DateTime time;

  friend bool operator==(const TimedNotification&, const TimedNotification&) = default;
};

}  // namespace services
