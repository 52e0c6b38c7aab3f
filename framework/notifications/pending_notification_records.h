#pragma once
// Pending notifications as the records of a pending-notifications file (DefaultSerializer)
// and back. A notification read back is made by the platform, so it carries its channel,
// and is not scheduled yet.

#include <vector>

#include "framework/notifications/pending_notification.h"
#include "framework/persistence/pending_notifications_serializer.h"

namespace Ferrule {

class GameNotificationsPlatform;

PendingNotificationRecord ToRecord(const PendingNotification& a_pending);
PendingNotification FromRecord(const GameNotificationsPlatform& a_platform, const PendingNotificationRecord& a_record);

std::vector<PendingNotificationRecord> ToRecords(const std::vector<PendingNotification>& a_pending);
std::vector<PendingNotification> FromRecords(const GameNotificationsPlatform& a_platform,
                                             const std::vector<PendingNotificationRecord>& a_records);

}  // namespace Ferrule
