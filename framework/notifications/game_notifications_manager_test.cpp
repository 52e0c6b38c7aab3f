/*
 * Runs the manager against a notification service kept in a temporary folder, with a manual clock
 * and stored values the tests set themselves. Most tests choose the most visited hour, start the
 * manager, send focus or quit notices through the runtime, and then read what the service holds.
 * Start must run enough frames for the permission request to answer, since focus changes schedule
 * nothing before that. Other tests leave out that step, or the texts, to check the paths where
 * fewer reminders or none are made.
 */
#include "framework/notifications/game_notifications_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/json/json_text.h"
#include "framework/locale/locale.h"
#include "framework/persistence/persistence.h"
#include "framework/persistence/visited_times.h"
#include "framework/testing/stored_values_scope.h"
#include "platform/engine/clock/manual_clock.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/desktop/app_identity.h"
#include "platform/engine/prefs/prefs.h"
#include "platform/engine/testing/runtime_fixture.h"
#include "platform/engine/testing/temp_folder.h"
#include "platform/services/notifications/local_notifications.h"

namespace Ferrule {
namespace {

using engine::DateKind;
using engine::DateTime;
using engine::Duration;
using engine::Weekday;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// January 2024 begins on a Monday.
DateTime Local(int a_day, int a_hour, int a_minute = 0) {
  return DateTime::FromParts(2024, 1, a_day, a_hour, a_minute, 0, DateKind::Local).value();
}

std::vector<std::string> Texts(std::size_t a_count = 10) {
  // The doubled backslash puts a backslash and an n into the text, the form the manager must turn
  // into a line break.
  const std::vector<std::string> all = {"Day 1",  "Come back\\nnow", "Day 2",   "Day 2 body", "Day 3",
                                        "Day 3 body", "Day 7",        "Day 7 body", "8 hours", "8 hours body"};
  return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(a_count)};
}

// What the service holds of one scheduled reminder.
struct Reminder {
  std::int32_t id;
  DateTime time;
  std::string title;

  // Body, badge and channel take no part in the comparison, so tests that care about them read the
  // notification itself.
  friend bool operator==(const Reminder& a_a, const Reminder& a_b) {
    return a_a.id == a_b.id && a_a.time == a_b.time && a_a.title == a_b.title;
  }
  friend std::ostream& operator<<(std::ostream& o_out, const Reminder& a_r) {
    return o_out << a_r.id << " " << a_r.title << " on day " << a_r.time.Day() << " at " << a_r.time.Hour() << ":"
                 << a_r.time.Minute();
  }
};

// Local time runs two hours ahead of UTC; the clock stands at Monday 1 January 2024, 15:00 local.
class GameNotificationsManagerTest : public engine::testing::RuntimeTest {
 protected:
  // 13:00 is marked as UTC, and the two-hour offset turns it into 15:00 local. The offset lets a
  // test tell local dates from UTC dates.
  GameNotificationsManagerTest() : m_clock(Local(1, 13).WithKind(DateKind::Utc), Duration::FromHours(2)) {
    m_manager = engine::SceneObject::Create("Notifications")->AddComponent<GameNotificationsManager>();
  }

  void SetMostVisitedHour(int a_hour) {
    VisitedTimesWrapper times;
    // Five visits outweigh the single visit that starting the manager adds, so the chosen hour
    // stays the most visited. Writing a whole new record also drops visits counted earlier in the
    // test.
    times.visitedTimes[static_cast<std::size_t>(a_hour)] = 5;
    engine::Prefs::SetString("VISITED_TIME", ToJsonText(times));
  }
  int VisitsAt(int a_hour) const {
    VisitedTimesWrapper times;
    // A missing or unreadable record counts as no visits, so tests can ask before anything was
    // stored.
    if (!FromJsonText(engine::Prefs::GetString("VISITED_TIME"), times)) return 0;
    return times.visitedTimes[static_cast<std::size_t>(a_hour)];
  }

  // A fresh manager in place of the current one, as the next run would have.
  void Renew() {
    // The old manager goes first; otherwise both would react to the next focus change.
    engine::Destroy(&m_manager->Owner(), true);
    m_manager = engine::SceneObject::Create("Notifications")->AddComponent<GameNotificationsManager>();
  }

  // Initialises and lets the permission request answer.
  void Start(std::optional<std::vector<std::string>> a_texts = Texts()) {
    m_manager->Initialize("com.orvane.test", std::move(a_texts));
    // The routine needs frames to resume after its wait; until then Ready() is false.
    Frames(2);
  }

  std::vector<Reminder> Scheduled() const {
    std::vector<Reminder> reminders;
    for (const services::TimedNotification& timed : m_service->Scheduled()) {
      // A reminder without an id shows as -1, which matches none of the ids the manager uses.
      reminders.push_back({timed.notification.id.value_or(-1), timed.time, timed.notification.title});
    }
    return reminders;
  }

  engine::ManualClock m_clock;
  // Declared after m_clock, which it refers to, so it is destroyed first. The same order holds for
  // the folder, the service that keeps its file there, and the scope that installs the service.
  engine::ScopedClock m_installed{m_clock};
  testing::StoredValuesScope m_stored;
  engine::testing::TempFolder m_folder;
  std::shared_ptr<services::LocalNotifications> m_service =
      std::make_shared<services::LocalNotifications>(m_folder / "notifications.json");
  services::ScopedLocalNotifications m_scope{m_service};
  GameNotificationsManager* m_manager = nullptr;
};

// Traces one departure at 15:00 with usual hour 20. The eight-hour reminder falls at 23:00 the
// same day and so comes first in delivery order, ahead of the day reminders at 20:00 on the 2nd,
// 3rd, 4th and 8th.
TEST_F(GameNotificationsManagerTest, LeavingOnMondayAfternoonSchedulesTheNextDaysAtTheUsualHourAndTonight) {
  SetMostVisitedHour(20);
  Start();
  EXPECT_THAT(Scheduled(), IsEmpty());

  runtime().NotifyFocus(false);

  EXPECT_THAT(Scheduled(), ElementsAre(Reminder{5, Local(1, 23), "8 hours"},  // Monday
                                       Reminder{1, Local(2, 20), "Day 1"},    // Tuesday
                                       Reminder{2, Local(3, 20), "Day 2"},    // Wednesday
                                       Reminder{3, Local(4, 20), "Day 3"},    // Thursday
                                       Reminder{4, Local(8, 20), "Day 7"}));  // the next Monday
  EXPECT_EQ(Local(8, 20).DayOfWeek(), Weekday::Monday);
  // Index 1 is the DAY_NEXT reminder, since the eight-hour one precedes it.
  const services::LocalNotification& tomorrow = m_service->Scheduled()[1].notification;
  EXPECT_EQ(tomorrow.body, "Come back\nnow");
  EXPECT_EQ(tomorrow.badgeNumber, 2);
  EXPECT_EQ(tomorrow.channelId, "com.orvane.test");
  EXPECT_EQ(m_service->Scheduled()[4].notification.body, "Day 7 body");
  EXPECT_THAT(m_service->Channels(),
              ElementsAre(services::NotificationChannel{"com.orvane.test", "FerruleNotifications", "Game notifications"}));
  EXPECT_FALSE(m_manager->InForeground());
}

// Covers both ends of the day, hours 0 and 23, and a departure just after midnight: 00:30 on the
// 2nd is 22:30 UTC on the 1st, so counting from the UTC date would give days 2, 3, 4 and 8.
TEST_F(GameNotificationsManagerTest, DayRemindersComeAtTheMostVisitedHourOfTheFollowingLocalDays) {
  const struct {
    DateTime leaving;
    int hour;
    std::vector<DateTime> days;
  } cases[] = {
      {Local(1, 15), 0, {Local(2, 0), Local(3, 0), Local(4, 0), Local(8, 0)}},
      {Local(1, 15), 23, {Local(2, 23), Local(3, 23), Local(4, 23), Local(8, 23)}},
      // Still Monday in UTC, but Tuesday here: the days count from the local date.
      {Local(2, 0, 30), 20, {Local(3, 20), Local(4, 20), Local(5, 20), Local(9, 20)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "hour " << c.hour << ", leaving on day " << c.leaving.Day());
    m_clock.SetLocalNow(c.leaving);
    SetMostVisitedHour(c.hour);
    // Reminders live in the service and outlast the manager that made them, so each case starts by
    // clearing them.
    m_service->CancelAllScheduled();
    Start();
    runtime().NotifyFocus(false);
    std::vector<DateTime> days;
    for (const Reminder& reminder : Scheduled()) {
      // The eight-hour reminder is left out because its time follows the moment of leaving, not
      // the usual hour.
      if (reminder.id != 5) days.push_back(reminder.time);
    }
    EXPECT_THAT(days, ElementsAreArray(c.days));
    Renew();
  }
}

// Walks the limits on the number of texts. Seven lacks the body of the DAY_7 reminder, and then
// the other days are dropped too; nine has the eight-hour title but no body, so just that reminder
// is missing.
TEST_F(GameNotificationsManagerTest, TextsDecideWhichRemindersAreMade) {
  std::vector<std::string> unlocalized = Texts();
  // Any text beginning with "SID_" counts as unlocalized; this one need not be among the default
  // ids.
  unlocalized[8] = "SID_NOTIFICATION_HOURS_8_TITLE";
  const struct {
    const char* what;
    std::vector<std::string> texts;
    std::vector<std::int32_t> ids;  // in delivery order
  } cases[] = {
      {"all ten", Texts(), {5, 1, 2, 3, 4}},
      {"nine", Texts(9), {1, 2, 3, 4}},
      {"eight", Texts(8), {1, 2, 3, 4}},
      {"seven", Texts(7), {}},
      {"none", {}, {}},
      {"the eight-hour title without its text", unlocalized, {1, 2, 3, 4}},
  };
  SetMostVisitedHour(20);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    m_service->CancelAllScheduled();
    // An empty list is still a given list, so "none" does not fall back to the default texts.
    Start(c.texts);
    runtime().NotifyFocus(false);
    std::vector<std::int32_t> ids;
    for (const Reminder& reminder : Scheduled()) ids.push_back(reminder.id);
    EXPECT_THAT(ids, ElementsAreArray(c.ids));
    Renew();
  }
}

TEST_F(GameNotificationsManagerTest, ComingBackCancelsTheRemindersClearsTheBadgeAndCountsTheVisit) {
  SetMostVisitedHour(20);
  Start();
  // Once permission is answered with the window in front, the routine calls OnForegrounding, which
  // counts a visit at 15:00.
  EXPECT_EQ(VisitsAt(15), 1) << "the start counts as coming back";
  runtime().NotifyFocus(false);

  // The window stays in the background past 23:00: the eight-hour reminder is shown.
  m_clock.SetLocalNow(Local(1, 23, 30));
  // The platform asks the service to deliver at the start of a frame, so moving the clock past
  // 23:00 shows nothing until one runs.
  Frame();
  EXPECT_EQ(m_service->Displayed().size(), 1u);
  EXPECT_EQ(m_service->Badge(), 2);

  runtime().NotifyFocus(true);
  // The four day reminders were still waiting and are withdrawn; the visit below falls in hour 23
  // because the clock stands at 23:30.
  EXPECT_THAT(Scheduled(), IsEmpty());
  EXPECT_EQ(m_service->Badge(), 0);
  EXPECT_EQ(VisitsAt(23), 1);
  EXPECT_TRUE(m_manager->InForeground());
}

TEST_F(GameNotificationsManagerTest, FocusChangesWaitForThePermissionAnswer) {
  SetMostVisitedHour(20);
  // This reply keeps the request open, so the routine is still waiting after two frames.
  m_service->SetPermissionReply({true, false});
  m_manager->Initialize("com.orvane.test", Texts());
  Frames(2);
  runtime().NotifyFocus(false);
  EXPECT_THAT(Scheduled(), IsEmpty()) << "nothing before the request has answered";
  EXPECT_FALSE(m_manager->InForeground()) << "but the focus is followed";
}

// Focus is lost before the answer. The routine then finds m_inForeground false and takes the
// leaving path, so reminders are made and no visit is counted.
TEST_F(GameNotificationsManagerTest, LeavingWhileThePermissionIsAskedSchedulesOnceItAnswers) {
  SetMostVisitedHour(20);
  m_manager->Initialize("com.orvane.test", Texts());
  runtime().NotifyFocus(false);
  EXPECT_THAT(Scheduled(), IsEmpty());

  Frames(2);
  EXPECT_EQ(Scheduled().size(), 5u) << "the player is away when the answer comes";
  EXPECT_EQ(VisitsAt(15), 0) << "and did not come back";

  runtime().NotifyFocus(true);
  EXPECT_THAT(Scheduled(), IsEmpty());
}

// The first quit comes with the window in front and schedules like a loss of focus. The second
// comes an hour after focus was lost; scheduling again at 16:00 would move the eight-hour reminder
// to midnight, so finding it at 23:00 proves the quit did nothing.
TEST_F(GameNotificationsManagerTest, QuittingIsLeavingUnlessTheWindowHadAlreadyLostFocus) {
  SetMostVisitedHour(20);
  Start();
  runtime().NotifyQuit();
  EXPECT_EQ(Scheduled().front(), (Reminder{5, Local(1, 23), "8 hours"}));

  // Coming back cancels the reminders of the first quit, so the checks below see just those of the
  // second departure.
  runtime().NotifyFocus(true);
  runtime().NotifyFocus(false);
  m_clock.SetLocalNow(Local(1, 16));
  runtime().NotifyQuit();
  EXPECT_EQ(Scheduled().front(), (Reminder{5, Local(1, 23), "8 hours"})) << "the reminders of the moment of leaving stand";
  EXPECT_EQ(Scheduled().size(), 5u);
}

TEST_F(GameNotificationsManagerTest, DefaultsAreTheAppIdentifierAndTheLocalizedDefaultTexts) {
  Locale* locale = engine::SceneObject::Create("Locale")->AddComponent<Locale>();
  locale->Init([](bool) {}, Locale::ELang::EN);
  Frames(3);
  // Stops here when the language table did not load, since the manager would then use the ids as
  // texts and fail for another reason.
  ASSERT_TRUE(locale->HasTable());

  m_manager->Initialize();
  Frames(2);
  EXPECT_EQ(m_manager->ChannelId(), engine::kAppIdentifier);
  ASSERT_EQ(m_manager->NotificationTexts().size(), 10u);
  EXPECT_EQ(m_manager->NotificationTexts()[8], Locale::GetText("SID_NOTIF_8HOURS_T"));
  // The comparison with GetText alone would also pass if both sides were the bare id; this rules
  // that out.
  EXPECT_NE(m_manager->NotificationTexts()[8], "SID_NOTIF_8HOURS_T");
  runtime().NotifyFocus(false);
  EXPECT_EQ(Scheduled().size(), 5u);
}

// With no language table GetText gives back the id. The day reminders accept that, but an
// eight-hour title beginning with "SID_" drops that reminder, leaving four.
TEST_F(GameNotificationsManagerTest, WithoutLanguageTheDefaultTextsAreTheirIdsAndTheEightHourReminderIsLeftOut) {
  m_manager->Initialize();
  Frames(2);
  EXPECT_EQ(m_manager->NotificationTexts(), GameNotificationsManager::DefaultTextIds());
  runtime().NotifyFocus(false);
  EXPECT_EQ(Scheduled().size(), 4u);
}

TEST_F(GameNotificationsManagerTest, SecondInitializeOnlyLogsButReplacesChannelAndTexts) {
  Start();
  GameNotificationsPlatform* platform = m_manager->Platform();
  m_manager->Initialize("com.orvane.other", Texts(8));
  Frames(2);
  EXPECT_THAT(m_log.Errors(), ElementsAre("NotificationsManager already initialized."));
  // The same pointer shows that the second routine ended before creating a platform.
  EXPECT_EQ(m_manager->Platform(), platform);
  EXPECT_EQ(m_manager->ChannelId(), "com.orvane.other");
  runtime().NotifyFocus(false);
  // Eight texts leave out the eight-hour reminder, so four instead of five shows the new list was
  // read at departure.
  EXPECT_EQ(Scheduled().size(), 4u) << "the new texts are used";
}

TEST_F(GameNotificationsManagerTest, CallsBeforeInitializeAreRefused) {
  // Focus goes away and returns, so the visit count at the end can show that returning before
  // Initialize is not counted.
  runtime().NotifyFocus(false);
  runtime().NotifyFocus(true);
  m_manager->CreateAndSendNotification(1, "t", "b", Local(2, 20));
  m_manager->ScheduleAllNotifications();
  EXPECT_THAT(m_log.Errors(), IsEmpty()) << "these do nothing without a platform";

  // Unlike the calls above, these two report the missing initialization, once each.
  m_manager->CancelAllNotifications();
  m_manager->CreateNotification(1, "t", "b", Local(2, 20));
  EXPECT_THAT(m_log.Errors(), ElementsAre("Must call Initialize() first.", "Must call Initialize() first."));
  EXPECT_THAT(m_manager->PendingNotifications(), IsEmpty());
  EXPECT_THAT(Scheduled(), IsEmpty());
  EXPECT_EQ(VisitsAt(15), 0);
}

TEST_F(GameNotificationsManagerTest, PendingNotificationsAreScheduledOnceUntilCancelled) {
  // The empty list switches off the time reminders, so whatever the service holds comes from the
  // pending list.
  Start(std::vector<std::string>{});
  m_manager->CreateNotification(7, "later", "a\\nb", Local(2, 9));
  m_manager->CreateNotification(8, "past", "b", Local(1, 14));
  m_manager->ScheduleAllNotifications();
  // The repeated call must add nothing, because the first entry is already marked as scheduled.
  // The second was due at 14:00, an hour before the clock's 15:00, and is passed over both times.
  m_manager->ScheduleAllNotifications();
  EXPECT_THAT(Scheduled(), ElementsAre(Reminder{7, Local(2, 9), "later"}));
  EXPECT_EQ(m_service->Scheduled()[0].notification.body, "a\nb");
  EXPECT_EQ(m_service->Scheduled()[0].notification.badgeNumber, 0) << "only reminders carry the badge";
  const std::vector<PendingNotification>& pending = m_manager->PendingNotifications();
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_TRUE(pending[0].Scheduled());
  EXPECT_FALSE(pending[1].Scheduled());

  m_manager->CancelAllNotifications();
  EXPECT_THAT(Scheduled(), IsEmpty());
  EXPECT_EQ(m_manager->PendingNotifications().size(), 2u);
  EXPECT_FALSE(m_manager->PendingNotifications()[0].Scheduled());
  // Leaving schedules the pending list again, which works because cancelling removed the mark; the
  // past entry stays out.
  runtime().NotifyFocus(false);
  EXPECT_THAT(Scheduled(), ElementsAre(Reminder{7, Local(2, 9), "later"}));
}

}  // namespace
}  // namespace Ferrule
