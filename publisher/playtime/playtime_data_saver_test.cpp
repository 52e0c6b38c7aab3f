/*
 * Runs the play-time component inside the built ads facade and checks the events it sends, the
 * record it stores and the clock it keeps. Simulated seconds drive Update, the fixture's runtime
 * raises focus changes and quits, and the results are read from the first analytics service's
 * records or through LoadStored. Records meant as earlier runs are written before Build, because
 * OnStart reads them once.
 */
#include "publisher/playtime/playtime_data_saver.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/prefs/prefs.h"
#include "platform/services/services.h"
#include "publisher/ads/ads_manager.h"
#include "publisher/storage/scrambled_records.h"
#include "publisher/testing/publisher_fixture.h"

namespace publisher {
namespace {

using ::testing::ElementsAre;

class PlaytimeTest : public testing::PublisherTest {
 protected:
  // Needs Build first, as the facade instance is dereferenced unchecked.
  static PlaytimeDataSaver& Saver() { return *AdsManager::Instance()->Owner().GetComponent<PlaytimeDataSaver>(); }

  // The "playtime" milestones the first analytics service got, each with "!" when a flush followed.
  static std::vector<std::string> Milestones() {
    std::vector<std::string> milestones;
    const auto& lines = services::Services::Primary().Records().Lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i]["op"] != "event" || lines[i]["name"] != "playtime") continue;
      // A flush counts for a milestone when it is the very next record; the bound check covers an
      // event that is the last line.
      const bool flushed = i + 1 < lines.size() && lines[i + 1]["op"] == "flush";
      milestones.push_back(std::to_string(lines[i]["parameters"]["time"].get<int>()) + (flushed ? "!" : ""));
    }
    return milestones;
  }

  static std::vector<std::string> EventNames() {
    std::vector<std::string> names;
    for (const auto& line : services::Services::Primary().Records().LinesOf("event")) names.push_back(line["name"]);
    return names;
  }

  // No real record can give -1, because from_json refuses negative play times.
  static double StoredPlaytime() {
    const std::optional<PlaytimeData> stored = PlaytimeDataSaver::LoadStored();
    return stored ? stored->prevSessionsPlaytime : -1.0;
  }
};

TEST_F(PlaytimeTest, MilestonesOfAFirstRunFlushFromSixtySecondsOn) {
  Build();
  // 200 seconds pass 5, 15, 60 and 180 but not 300. The flush bound of 50 lies between 15 and 60.
  Run(200.0);
  EXPECT_THAT(Milestones(), ElementsAre("5", "15", "60!", "180!"));
}

TEST_F(PlaytimeTest, EarlierPlayTimeSkipsThePassedMilestones) {
  PlaytimeData earlier;
  // 70 seconds are past 60, so the next milestone is 180, reached after 110 seconds of this run:
  // 109 are too few, and 1.2 more are enough.
  earlier.prevSessionsPlaytime = 70.0;
  earlier.installDate = engine::DateTime::UtcNow();
  Ferrule::Json json;
  to_json(json, earlier);
  ScrambledRecords::Write(PlaytimeDataSaver::AM_PLAYTIME_DATA, json);
  Build();
  Run(109.0);
  EXPECT_THAT(Milestones(), ::testing::IsEmpty());
  Run(1.2);
  EXPECT_THAT(Milestones(), ElementsAre("180!")) << "after 110 s of this run";
}

TEST_F(PlaytimeTest, AdsAreCountedByKindAndNamedUpToTwenty) {
  BuildReady();
  // Starting at 18 puts the three rewarded ads on both sides of the limit: 19, 20, then "20+"
  // while the counter goes on to 21. The banner adds neither a count nor an event.
  Saver().Data()->rewardsCounter = 18;
  const std::vector<EAdType> shown{EAdType::REWARDED, EAdType::REWARDED, EAdType::REWARDED, EAdType::BANNER, EAdType::INTER};
  // Raised directly on the event, so no ad has to be loaded or played.
  for (EAdType type : shown) AdsManager::e_onAdShown.Raise(AdInfo("boost", type, true, "watched"));
  std::vector<std::string> names = EventNames();
  // Other events of the built facade would otherwise stand among the names.
  std::erase_if(names, [](const std::string& a_name) { return !a_name.starts_with("rewarded") && !a_name.starts_with("inter"); });
  EXPECT_THAT(names, ElementsAre("rewarded_19", "rewarded_20", "rewarded_20+", "inter_1"));
  EXPECT_EQ(Saver().Data()->rewardsCounter, 21);
  EXPECT_EQ(Saver().Data()->intersCounter, 1);
}

TEST_F(PlaytimeTest, ThePlayTimeRangeNamesTheMilestonesAround) {
  // The pairs 4.99 and 5.0, and 107999 and 108000, sit on either side of a milestone and show that
  // it opens the next range.
  const struct {
    double total;
    const char* range;
  } cases[] = {{0.0, "[0..5]"}, {4.99, "[0..5]"}, {5.0, "[5..15]"}, {12.0, "[5..15]"}, {107999.0, "[72000..108000]"},
               {108000.0, ">108000]"}, {1e12, ">108000]"}};
  for (const auto& c : cases) EXPECT_EQ(PlaytimeDataSaver::PlaytimeRangeText(c.total), c.range) << c.total;
}

TEST_F(PlaytimeTest, FocusChangesNeitherCountTimeAwayNorCountARunTwice) {
  Build();
  Run(10.0);
  runtime().NotifyFocus(false);
  // The tolerances leave room for the frame step and for the frame dropped after a focus change,
  // so they widen as the changes add up.
  EXPECT_NEAR(StoredPlaytime(), 10.0, 0.15);
  Run(60.0);  // away
  runtime().NotifyFocus(true);
  Run(5.0);
  EXPECT_NEAR(PlaytimeDataSaver::TimeUnscaledD(), 15.0, 0.25) << "the minute away is not on the clock";
  runtime().NotifyFocus(false);
  // 10 + 5 seconds. Had the first store also raised the record in memory, this would be about 25.
  EXPECT_NEAR(StoredPlaytime(), 15.0, 0.25) << "stored again, not added to the first store";
  runtime().NotifyFocus(true);
  Run(5.0);
  NewRun();  // quits: the record is stored on quit too
  EXPECT_NEAR(StoredPlaytime(), 20.0, 0.35);
  Build();
  Run(1.0);
  // 20 stored seconds plus 1 of the new run, which also shows that the clock began again at 0.
  EXPECT_NEAR(Saver().TotalPlaytimeSec(), 21.0, 0.45);
}

TEST_F(PlaytimeTest, TheClockKeepsAdvancingInLongRuns) {
  Build();
  // Lets OnStart run first, so that the measured frame is an ordinary Update.
  Frame();
  // 2,160,000 seconds. A float has steps of 0.25 there, so adding 1/60 would leave it unchanged; a
  // double keeps it.
  const double long_run = 600.0 * 3600.0;  // 600 hours
  PlaytimeDataSaver::SetPlayClock(long_run);
  Frame(1.0 / 60.0);
  EXPECT_NEAR(PlaytimeDataSaver::TimeUnscaledD() - long_run, 1.0 / 60.0, 1e-6);
}

TEST_F(PlaytimeTest, ADamagedRecordStartsAFreshOne) {
  // Set before Build so that OnStart meets it. LoadStored then gives none, and the fresh record
  // takes its install date from the present time.
  engine::Prefs::SetString(PlaytimeDataSaver::AM_PLAYTIME_DATA, "bm90IGEgcmVjb3Jk");
  Build();
  Frame();
  ASSERT_NE(Saver().Data(), nullptr);
  EXPECT_EQ(Saver().Data()->prevSessionsPlaytime, 0.0);
  EXPECT_LE((engine::DateTime::UtcNow() - Saver().Data()->installDate).TotalSeconds(), 0.2) << "installed now";
  EXPECT_FALSE(m_log.Errors().empty());
}

}  // namespace
}  // namespace publisher
