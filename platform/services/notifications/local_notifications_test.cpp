/*
 * Runs the service against a real file in a temporary folder, with a hand-set clock and a runtime
 * whose frames the tests step themselves. A run of the program is played by one service object;
 * destroying it or opening a second one over the same file stands for the next run. What was
 * stored is checked either through such a second service or by parsing the JSON directly. Errors
 * are read from the fixture's log.
 */
#include "platform/services/notifications/local_notifications.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/clock/manual_clock.h"
#include "platform/engine/testing/runtime_fixture.h"
#include "platform/engine/testing/temp_folder.h"

namespace services {
namespace {

using engine::DateKind;
using engine::DateTime;
using engine::Duration;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Days are those of January 2024. The value() call throws on parts that form no date, so a
// mistyped time fails the test.
DateTime Local(int a_day, int a_hour, int a_minute = 0) {
  return DateTime::FromParts(2024, 1, a_day, a_hour, a_minute, 0, DateKind::Local).value();
}

// A missing file reads as an empty text.
std::string ReadText(const std::filesystem::path& a_file) {
  std::ifstream in(a_file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The temporary stream closes at the end of the statement, so the text is on file before a service
// opens it.
void WriteText(const std::filesystem::path& a_file, const std::string& a_text) {
  std::ofstream(a_file, std::ios::binary) << a_text;
}

// The body is built before the title is moved from. The channel is the one Open registers; without
// it Schedule would refuse the note.
LocalNotification Note(std::string a_title, std::optional<std::int32_t> a_id = std::nullopt, std::int32_t a_badge = 0) {
  LocalNotification note;
  note.id = a_id;
  note.channelId = "game";
  note.body = a_title + " body";
  note.title = std::move(a_title);
  note.badgeNumber = a_badge;
  return note;
}

std::vector<std::string> Titles(const std::vector<TimedNotification>& a_list) {
  std::vector<std::string> titles;
  for (const TimedNotification& timed : a_list) titles.push_back(timed.notification.title);
  return titles;
}

// Local time runs two hours ahead of UTC; the clock stands at Monday 1 January 2024, 15:00 local.
class LocalNotificationsTest : public engine::testing::RuntimeTest {
 protected:
  // 13:00 is only relabelled as UTC here, and the offset of two hours makes it 15:00 local.
  LocalNotificationsTest() : m_clock(Local(1, 13).WithKind(DateKind::Utc), Duration::FromHours(2)) {}

  std::filesystem::path File() const { return m_folder / "notifications.json"; }
  // A service over the file with the game's channel, as a run of the program would make it.
  std::unique_ptr<LocalNotifications> Open() {
    auto service = std::make_unique<LocalNotifications>(File());
    // On a file that already holds this channel, registering it again changes and writes nothing.
    service->RegisterChannel({"game", "Game", "Game notifications"});
    return service;
  }

  engine::ManualClock m_clock;
  // Declared after m_clock, so it is destroyed first and the clock outlives its installation.
  engine::ScopedClock m_installed{m_clock};
  engine::testing::TempFolder m_folder;
};

// The notes are scheduled out of time order, so the lists checked below also show that Schedule
// sorts them.
TEST_F(LocalNotificationsTest, ScheduleIsWrittenForPeopleAndReadBackByTheNextRun) {
  {
    auto service = Open();
    EXPECT_EQ(service->Schedule(Note("week", 4, 2), Local(8, 20)), 4);
    EXPECT_EQ(service->Schedule(Note("tomorrow", 1, 2), Local(2, 20)), 1);
    // Given as UTC: kept in local time, 23:00 local.
    EXPECT_EQ(service->Schedule(Note("tonight", 5), Local(1, 21).WithKind(DateKind::Utc)), 5);
    EXPECT_THAT(Titles(service->Scheduled()), ElementsAre("tonight", "tomorrow", "week"));
  }
  const nlohmann::json file = nlohmann::json::parse(ReadText(File()));
  EXPECT_EQ(file["permission"], "not asked");
  EXPECT_EQ(file["channels"][0]["description"], "Game notifications");
  EXPECT_EQ(file["scheduled"][0]["time"], "2024-01-01T23:00:00+02:00");
  EXPECT_EQ(file["scheduled"][1]["id"], 1);
  EXPECT_EQ(file["scheduled"][1]["body"], "tomorrow body");
  EXPECT_EQ(file["scheduled"][1]["badge"], 2);

  // Made without Open, so that its channels can come from the file alone.
  const LocalNotifications next(File());
  ASSERT_EQ(next.Scheduled().size(), 3u);
  EXPECT_EQ(next.Scheduled()[0].time, Local(1, 23));
  EXPECT_EQ(next.Scheduled()[0].time.Kind(), DateKind::Local);
  EXPECT_EQ(next.Scheduled()[1].notification, Note("tomorrow", 1, 2));
  EXPECT_EQ(next.Channels(), Open()->Channels());
}

// Fresh ids start at 1, which is taken here, so the two notes without one get 2 and 3. The test
// asks only that they differ from 1 and from each other.
TEST_F(LocalNotificationsTest, SchedulingReplacesTheSameIdAndGivesFreshIdsToOthers) {
  auto service = Open();
  service->Schedule(Note("first", 1), Local(2, 20));
  service->Schedule(Note("replaced", 1), Local(3, 20));
  const std::optional<std::int32_t> fresh = service->Schedule(Note("no id"), Local(4, 20));
  const std::optional<std::int32_t> another = service->Schedule(Note("no id either"), Local(5, 20));

  EXPECT_THAT(Titles(service->Scheduled()), ElementsAre("replaced", "no id", "no id either"));
  ASSERT_TRUE(fresh && another);
  EXPECT_NE(*fresh, 1) << "a fresh id must not take one in use";
  EXPECT_NE(*fresh, *another);
  EXPECT_EQ(service->Scheduled()[1].notification.id, fresh);
}

TEST_F(LocalNotificationsTest, NotificationOfAnUnknownChannelIsRefused) {
  auto service = Open();
  LocalNotification stray = Note("stray", 7);
  stray.channelId = "elsewhere";
  EXPECT_EQ(service->Schedule(stray, Local(2, 20)), std::nullopt);
  EXPECT_THAT(service->Scheduled(), IsEmpty());
  EXPECT_THAT(m_log.Errors(), ElementsAre(HasSubstr("channel \"elsewhere\" is not registered")));
}

// The clock stands at 15:00, so the note for 14:00 is already due and DeliverDue shows it, while
// the other two stay scheduled.
TEST_F(LocalNotificationsTest, CancelAndDismissTakeOutOnlyTheirOwnList) {
  auto service = Open();
  service->Schedule(Note("shown", 1), Local(1, 14));
  service->Schedule(Note("later", 2), Local(2, 20));
  service->Schedule(Note("much later", 3), Local(3, 20));
  service->DeliverDue();

  EXPECT_FALSE(service->Cancel(1)) << "a shown notification is dismissed, not cancelled";
  EXPECT_FALSE(service->Dismiss(2));
  EXPECT_TRUE(service->Cancel(2));
  EXPECT_FALSE(service->Cancel(2));
  EXPECT_THAT(Titles(service->Scheduled()), ElementsAre("much later"));
  EXPECT_TRUE(service->Dismiss(1));
  EXPECT_THAT(service->Displayed(), IsEmpty());

  service->CancelAllScheduled();
  // A new service reads the file, which shows that the clearing was written and not just done in
  // memory.
  EXPECT_THAT(LocalNotifications(File()).Scheduled(), IsEmpty());
}

// The clock moves from before the due time to exactly on it, then past the next one while no
// service exists.
TEST_F(LocalNotificationsTest, DueNotificationsAreShownWithTheirBadgeAndAnnounced) {
  auto service = Open();
  std::vector<std::string> received;
  service->e_onNotificationReceived.Add(this, 1, [&](const LocalNotification& a_n) { received.push_back(a_n.title); });
  service->Schedule(Note("tonight", 5, 2), Local(1, 23));
  service->Schedule(Note("tomorrow", 1, 3), Local(2, 20));

  EXPECT_EQ(service->DeliverDue(), 0u);
  m_clock.SetLocalNow(Local(1, 23));
  // A comparison with < instead of <= in DeliverDue would give 0 here.
  EXPECT_EQ(service->DeliverDue(), 1u) << "due at the very moment";
  EXPECT_THAT(received, ElementsAre("tonight"));
  EXPECT_THAT(Titles(service->Displayed()), ElementsAre("tonight"));
  EXPECT_THAT(Titles(service->Scheduled()), ElementsAre("tomorrow"));
  EXPECT_EQ(service->Badge(), 2);

  // The program is not running when the next one comes due: the next run finds it shown.
  service.reset();
  m_clock.SetLocalNow(Local(3, 9));
  // Being const, this service cannot be asked to deliver, so the constructor must have done it.
  // The note due on day 2 at 20:00 is shown by day 3 at 09:00, and its badge 3 takes the place of
  // 2.
  const LocalNotifications next(File());
  EXPECT_THAT(Titles(next.Displayed()), ElementsAre("tonight", "tomorrow"));
  EXPECT_THAT(next.Scheduled(), IsEmpty());
  EXPECT_EQ(next.Badge(), 3);
}

TEST_F(LocalNotificationsTest, PermissionAnswersOnALaterFrameAndIsRemembered) {
  const struct {
    bool granted;
    const char* stored;
  } cases[] = {{true, "granted"}, {false, "denied"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    // The folder is shared by both cases; without this the second would start with the first one's
    // stored answer.
    std::filesystem::remove(File());
    auto service = Open();
    service->SetPermissionReply({c.granted, true});
    const engine::Task<bool> asked = service->RequestPermission();
    EXPECT_FALSE(asked.IsDone()) << "an outside answer never arrives inside the call";
    Frame();
    ASSERT_TRUE(asked.IsSucceeded());
    EXPECT_EQ(asked.Result(), c.granted);
    EXPECT_EQ(nlohmann::json::parse(ReadText(File()))["permission"], c.stored);

    // Asked again, in this run or the next, the answer stands whatever the reply would be.
    LocalNotifications next(File());
    // The reply is set to the opposite, so a service that ignored the stored answer would give the
    // wrong result.
    next.SetPermissionReply({!c.granted, true});
    const engine::Task<bool> again = next.RequestPermission();
    // No frame is run in between: a remembered answer comes as a finished task.
    ASSERT_TRUE(again.IsSucceeded());
    EXPECT_EQ(again.Result(), c.granted);
  }
}

// Several frames pass, so an answer that was merely late would be caught. Nothing is remembered
// either, and Permission() stays empty.
TEST_F(LocalNotificationsTest, PermissionThatNeverAnswersStaysPending) {
  auto service = Open();
  service->SetPermissionReply({true, false});
  const engine::Task<bool> asked = service->RequestPermission();
  Frames(5);
  EXPECT_FALSE(asked.IsDone());
  EXPECT_EQ(service->Permission(), std::nullopt);
}

TEST_F(LocalNotificationsTest, AnswerArrivingAfterTheServiceWentIsStillDelivered) {
  auto service = Open();
  const engine::Task<bool> asked = service->RequestPermission();
  // The answer is posted but not yet run. When the frame runs it, the service is gone, so the task
  // is completed and no state is touched.
  service.reset();
  Frame();
  ASSERT_TRUE(asked.IsSucceeded());
  EXPECT_TRUE(asked.Result());
}

TEST_F(LocalNotificationsTest, UnreadableFileIsKeptAsideAndTheStateStartsEmpty) {
  // A complete file that would load. Cut to 40 characters, it ends inside the key nextId. The last
  // three cases are complete but for one wrong entry each; the one with only a permission fails
  // early, as that is read first. The id 4294967297 is 2^32 + 1, which would turn into 1 if it
  // were narrowed unchecked.
  const std::string good = R"({"permission":"granted","badge":0,"nextId":1,"channels":[],"scheduled":[],"displayed":[]})";
  const struct {
    const char* what;
    std::string text;
    const char* reason;
  } cases[] = {
      {"cut short", good.substr(0, 40), "not JSON"},
      {"a list", "[]", "not a JSON object"},
      {"an unknown permission", R"({"permission":"maybe"})", "\"permission\" is \"maybe\""},
      {"an entry without id",
       R"({"permission":"granted","badge":0,"nextId":1,"channels":[],"scheduled":[{"channel":"game","title":"t",
          "body":"b","data":"","badge":2,"time":"2024-01-02T20:00:00+02:00"}],"displayed":[]})",
       "scheduled #1 has no \"id\""},
      {"a time that is no date",
       R"({"permission":"granted","badge":0,"nextId":1,"channels":[],"scheduled":[{"id":1,"channel":"game","title":"t",
          "body":"b","data":"","badge":2,"time":"tomorrow"}],"displayed":[]})",
       "is not a date"},
      {"an id too large",
       R"({"permission":"granted","badge":0,"nextId":1,"channels":[],"scheduled":[],"displayed":[{"id":4294967297,
          "channel":"game","title":"t","body":"b","data":"","badge":2,"time":"2024-01-02T20:00:00+02:00"}]})",
       "out of range"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared for each case, so that ElementsAre below also proves that just one error was logged.
    m_log.Clear();
    std::filesystem::path aside = File();
    aside += ".unreadable";
    // The copy left by the case before must go, or it could be mistaken for this one's.
    std::filesystem::remove(aside);
    WriteText(File(), c.text);

    const LocalNotifications service(File());
    // Several of these texts say "granted", so an empty answer shows that nothing is kept from a
    // file that fails further on.
    EXPECT_EQ(service.Permission(), std::nullopt);
    EXPECT_THAT(service.Scheduled(), IsEmpty());
    EXPECT_THAT(m_log.Errors(), ElementsAre(HasSubstr(c.reason)));
    EXPECT_EQ(ReadText(aside), c.text) << "the damaged file is kept for a person to look at";
    // The damaged file was moved, and no empty one takes its place before the first change.
    EXPECT_FALSE(std::filesystem::exists(File()));
  }
}

// The parent of the file's path is itself a file, so nothing can be written there. Loading finds
// no such file and stays silent; the three changes then fail to write but yield one message
// between them.
TEST_F(LocalNotificationsTest, FileThatCannotBeWrittenIsReportedOnceAndTheStateLivesOn) {
  WriteText(m_folder / "blocker", "a file where a folder should be");
  LocalNotifications service(m_folder / "blocker" / "notifications.json");
  service.RegisterChannel({"game", "Game", "Game notifications"});
  service.Schedule(Note("tomorrow", 1), Local(2, 20));
  service.Schedule(Note("week", 4), Local(8, 20));

  EXPECT_THAT(Titles(service.Scheduled()), ElementsAre("tomorrow", "week"));
  EXPECT_THAT(m_log.Errors(), ElementsAre(HasSubstr("cannot be written")));
}

}  // namespace
}  // namespace services
