#pragma once
// What a file of pending reminder notifications holds, and the interface of its writers
// and readers. The reminder manager turns each record into a notification of its platform
// and back; the file layer knows nothing of the platform.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/clock/date_time.h"

namespace Ferrule {

struct PendingNotificationRecord {
  std::optional<std::int32_t> id;
  std::string title;
  std::string text;
  std::string data;
  std::int32_t badgeNumber = 0;
  engine::DateTime deliveryTime;  // local time; read back with the local kind

  friend bool operator==(const PendingNotificationRecord&, const PendingNotificationRecord&) = default;
};

class IPendingNotificationsSerializer {
 public:
  virtual ~IPendingNotificationsSerializer() = default;
  // Writes the list in its order; false (with a logged error) when it could not be stored.
  virtual bool Serialize(const std::vector<PendingNotificationRecord>& a_notifications) = 0;
  // A new list read back, or none when nothing is stored or it cannot be read (logged).
  virtual std::optional<std::vector<PendingNotificationRecord>> Deserialize() = 0;
};

}  // namespace Ferrule
