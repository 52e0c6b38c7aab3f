/*
 * Copies pending notifications field by field into plain records and rebuilds them, singly or as
 * lists that keep their order. The channel and the scheduled and reschedule flags do not go into a
 * record, so a rebuilt notification has both flags false. A field added to the record has to be
 * handled in both directions here, or it is lost on the way.
 */
#include "framework/notifications/pending_notification_records.h"

#include "framework/notifications/game_notifications_platform.h"

namespace Ferrule {

PendingNotificationRecord ToRecord(const PendingNotification& a_pending) {
  const GameNotification& notification = a_pending.Notification();
  PendingNotificationRecord record;
  record.id = notification.Id();
  record.title = notification.Title();
  record.text = notification.Body();
  record.data = notification.Data();
  record.badgeNumber = notification.BadgeNumber();
  record.deliveryTime = a_pending.DeliveryTime();
  return record;
}

PendingNotification FromRecord(const GameNotificationsPlatform& a_platform, const PendingNotificationRecord& a_record) {
  GameNotification notification = a_platform.CreateNotification();
  // A record without an id leaves the notification as the platform created it, with no id.
  if (a_record.id) notification.SetId(a_record.id);
  notification.SetTitle(a_record.title);
  notification.SetBody(a_record.text);
  notification.SetData(a_record.data);
  notification.SetBadgeNumber(a_record.badgeNumber);
  // Delivery times count as local whatever kind the record carries.
  return PendingNotification(std::move(notification), a_record.deliveryTime.WithKind(engine::DateKind::Local), false);
}

std::vector<PendingNotificationRecord> ToRecords(const std::vector<PendingNotification>& a_pending) {
  std::vector<PendingNotificationRecord> records;
  records.reserve(a_pending.size());
  for (const PendingNotification& pending : a_pending) records.push_back(ToRecord(pending));
  return records;
}

std::vector<PendingNotification> FromRecords(const GameNotificationsPlatform& a_platform,
                                             const std::vector<PendingNotificationRecord>& a_records) {
  std::vector<PendingNotification> pending;
  pending.reserve(a_records.size());
  for (const PendingNotificationRecord& record : a_records) pending.push_back(FromRecord(a_platform, record));
  return pending;
}

}  // namespace Ferrule
