/*
 * Runs a GameNotificationsPlatform against a clock and a notification service that the fixture
 * owns, and checks the id given on scheduling, delivery by frames and the round trip through
 * pending records. The fixture puts the clock and the service in place before it makes the
 * platform, because the platform takes the service that is current at that moment. Tests move time
 * by setting the clock, then run a frame to let the platform pass on what has come due.
 */
#include "framework/notifications/game_notifications_platform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/notifications/pending_notification_records.h"
#include "framework/persistence/default_serializer.h"
#include "platform/engine/clock/manual_clock.h"
#include "platform/engine/testing/runtime_fixture.h"

namespace Ferrule {
namespace {

using engine::DateKind;
using engine::DateTime;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// All times lie in January 2024. Every delivery time used below is later than the fixture's start
// on day 1 at 15:00.
DateTime Local(int a_day, int a_hour, int a_minute = 0) {
  return DateTime::FromParts(2024, 1, a_day, a_hour, a_minute, 0, DateKind::Local).value();
}

class GameNotificationsPlatformTest : public engine::testing::RuntimeTest {
 protected:
  // The body runs after the members are built, so the platform already exists when the clock is
  // set to 15:00.
  GameNotificationsPlatformTest() { m_clock.SetLocalNow(Local(1, 15)); }

  GameNotification Make(const std::string& a_title) const {
    GameNotification notification = m_platform->CreateNotification();
    notification.SetTitle(a_title);
    return notification;
  }

  // The order of these members matters: they are built from top to bottom and destroyed in
  // reverse, so the platform is made under the installed clock and service and ends before either
  // is taken away.
  engine::ManualClock m_clock;
  engine::ScopedClock m_installed{m_clock};
  std::shared_ptr<services::LocalNotifications> m_service = std::make_shared<services::LocalNotifications>();
  services::ScopedLocalNotifications m_scope{m_service};
  std::unique_ptr<GameNotificationsPlatform> m_platform =
      std::make_unique<GameNotificationsPlatform>(services::NotificationChannel{"game", "Game", "Game notifications"});
};

TEST_F(GameNotificationsPlatformTest, SchedulingStoresTheServicesIdInTheNotification) {
  GameNotification fresh = Make("fresh");
  m_platform->ScheduleNotification(fresh, Local(2, 20));
  ASSERT_TRUE(fresh.Id().has_value());
  EXPECT_EQ(m_service->Scheduled().at(0).notification, fresh.InternalNotification());
  EXPECT_EQ(fresh.InternalNotification().channelId, "game");
}

TEST_F(GameNotificationsPlatformTest, DueNotificationsReachTheGameEachFrameUntilDisposed) {
  std::vector<std::string> received;
  m_platform->e_onNotificationReceived.Add(this, 1, [&](const GameNotification& a_n) { received.push_back(a_n.Title()); });
  GameNotification soon = Make("soon");
  GameNotification later = Make("later");
  m_platform->ScheduleNotification(soon, Local(1, 16));
  m_platform->ScheduleNotification(later, Local(1, 17));

  // At 15:00 neither notification is due; the 16:00 frame below may deliver only the first.
  Frame();
  EXPECT_THAT(received, IsEmpty());
  m_clock.SetLocalNow(Local(1, 16));
  Frame();
  EXPECT_THAT(received, ElementsAre("soon"));

  m_platform->Dispose();
  m_clock.SetLocalNow(Local(1, 17));
  Frame();
  // The count of 1 shows that the 17:00 frame left "later" waiting, so a disposed platform no
  // longer drives delivery. Delivering it by hand then shows that the listener is gone too.
  EXPECT_EQ(m_service->DeliverDue(), 1u);
  EXPECT_THAT(received, ElementsAre("soon")) << "a disposed platform hears nothing";
}

TEST_F(GameNotificationsPlatformTest, PendingNotificationsSurviveTheirFileAsRecords) {
  GameNotification withId = Make("with id");
  withId.SetId(4);
  withId.SetBody("body");
  withId.SetData("payload");
  withId.SetBadgeNumber(2);
  std::vector<PendingNotification> pending;
  // Marked as scheduled on purpose, so that the false read back below proves the flag is not
  // stored.
  pending.emplace_back(withId, Local(8, 20), true);
  pending.emplace_back(Make("without id"), Local(2, 9, 30), false);

  std::string error;
  const auto records = DefaultSerializer::Decode(DefaultSerializer::Encode(ToRecords(pending)), &error);
  ASSERT_TRUE(records.has_value()) << error;
  const std::vector<PendingNotification> read = FromRecords(*m_platform, *records);

  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].Notification().InternalNotification(), withId.InternalNotification());
  EXPECT_EQ(read[0].DeliveryTime(), Local(8, 20));
  EXPECT_EQ(read[0].DeliveryTime().Kind(), DateKind::Local);
  EXPECT_FALSE(read[0].Scheduled()) << "read back means not scheduled yet";
  EXPECT_EQ(read[1].Notification().Id(), std::nullopt);
  EXPECT_EQ(read[1].Notification().Title(), "without id");
  // The record holds no channel; this one comes from the platform that rebuilt the notification.
  EXPECT_EQ(read[1].Notification().InternalNotification().channelId, "game");
}

}  // namespace
}  // namespace Ferrule
