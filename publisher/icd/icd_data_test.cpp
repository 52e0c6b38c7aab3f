/*
 * Checks when an interstitial may be shown and how long is left until then. The first two tests
 * call IsShowConditionsMet directly with a record and play clock set by hand; the third builds the
 * ads facade and goes through its static calls. The play clock is static and shared by every
 * PlaytimeDataSaver, so a case sets it itself before it checks.
 */
#include "publisher/icd/icd_data.h"

#include <gmock/gmock.h>

#include "platform/engine/core/scene_object.h"
#include "publisher/ads/ads_manager.h"
#include "publisher/playtime/playtime_data_saver.h"
#include "publisher/testing/publisher_fixture.h"

namespace publisher {
namespace {

class ShowConditionsTest : public testing::PublisherTest {
 protected:
  // Data() is null until a frame has run OnStart, and the first test dereferences it without
  // asking.
  ShowConditionsTest() {
    m_saver = engine::SceneObject::Create("saver")->AddComponent<PlaytimeDataSaver>();
    Frame();  // starts it: a fresh record, installed now
  }
  PlaytimeDataSaver* m_saver = nullptr;
};

TEST_F(ShowConditionsTest, EachConditionHoldsFromItsBoundaryOn) {
  struct Case {
    const char* name;
    ICDData set;
    double playClock;        // seconds of this run
    double earlierRuns;      // play time of earlier runs
    double sinceInstall;     // seconds; < 0: the zero install date
    bool tutorialComplete;
    double lastAd;           // play clock of the last finished ad; 0: none
    bool met;
  };
  // No general delay, then 30 seconds of this run and a gap of 30 since the last ad, so the first
  // four rows can move one bound at a time.
  const ICDData standard{0, 30, 30, false, ICDSource::LOCAL};
  // The delays are met on the exact second, the gap only after it: a clock of 100 with the last ad
  // at 70 leaves exactly 30 and fails, while 69.9 leaves 30.1 and passes. The second row passes at
  // 30.0 although its distance from 0 is also exactly 30, so a last ad of 0 means that no gap
  // applies.
  const Case cases[] = {
      {"session delay not yet over", standard, 29.9, 0, 100, false, 0, false},
      {"session delay over", standard, 30.0, 0, 100, false, 0, true},
      {"gap exactly equal: not yet", standard, 100.0, 0, 100, false, 70.0, false},
      {"gap just over", standard, 100.0, 0, 100, false, 69.9, true},
      {"tutorial required, not complete", {0, 0, 0, true, ICDSource::LOCAL}, 50, 0, 100, false, 0, false},
      {"tutorial required, complete", {0, 0, 0, true, ICDSource::LOCAL}, 50, 0, 100, true, 0, true},
      {"play-time delay counts earlier runs: short", {120, 0, 0, false, ICDSource::LOCAL}, 50, 69.9, 1e6, false, 0, false},
      {"play-time delay counts earlier runs: enough", {120, 0, 0, false, ICDSource::LOCAL}, 50, 70, 1e6, false, 0, true},
      {"2 counts play time", {2, 0, 0, false, ICDSource::LOCAL}, 1.9, 0, 1e6, false, 0, false},
      {"1 counts time since install", {1, 0, 0, false, ICDSource::LOCAL}, 0.5, 0, 1.0, false, 0, true},
      {"3600 counts time since install: short", {3600, 0, 0, false, ICDSource::LOCAL}, 50, 1e6, 3599, false, 0, false},
      {"3600 counts time since install: enough", {3600, 0, 0, false, ICDSource::LOCAL}, 50, 0, 3600, false, 0, true},
      {"3600 with a zero install date: elapsed", {3600, 0, 0, false, ICDSource::LOCAL}, 50, 0, -1, false, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // This is the saver's live record, so each case sets all three fields again and nothing
    // carries over from the row before.
    PlaytimeData& record = *m_saver->Data();
    record.prevSessionsPlaytime = c.earlierRuns;
    record.tutorialComplete = c.tutorialComplete;
    // Time passing between this line and the check adds to the elapsed time, so the rows that sit
    // exactly on the bound stay met, and the row with 3599 has a whole second to spare.
    record.installDate = c.sinceInstall < 0 ? engine::DateTime() : engine::DateTime::UtcNow().AddSeconds(-c.sinceInstall);
    PlaytimeDataSaver::SetPlayClock(c.playClock);
    EXPECT_EQ(c.set.IsShowConditionsMet(c.lastAd, m_saver), c.met);
  }
}

TEST_F(ShowConditionsTest, WithoutThePlayTimeComponentOnlyTheGapIsTested) {
  // At a clock of 100 both delays of 5000 and the tutorial flag would refuse the ad, so a true
  // result shows that they were passed over. The gap decides alone: 100 - 69 = 31 passes, 100 - 70
  // = 30 does not.
  const ICDData set{5000, 5000, 30, true, ICDSource::LOCAL};
  PlaytimeDataSaver::SetPlayClock(100.0);
  EXPECT_TRUE(set.IsShowConditionsMet(69.0, nullptr));
  EXPECT_FALSE(set.IsShowConditionsMet(70.0, nullptr));
  EXPECT_THAT(m_log.Errors(), ::testing::Contains("This is Wrong! PlaytimeDataSaver is NULL!"));
}

TEST_F(ShowConditionsTest, TheFacadeCountsDownTheCooldownLeft) {
  EXPECT_FLOAT_EQ(AdsManager::CooldownLeft(), -1.0f) << "without the facade";
  Build();
  // Instance() is dereferenced next, so the test has to stop here if the facade does not get
  // ready.
  ASSERT_TRUE(RunUntil([] { return AdsManager::Ready(); }, 10.0));
  AdsManager& facade = *AdsManager::Instance();
  // The facade's own component, not m_saver: its record is the one changed for the cases below.
  PlaytimeDataSaver* saver = facade.Owner().GetComponent<PlaytimeDataSaver>();
  const struct {
    ICDData set;
    double playClock;
    double earlierRuns;
    double lastAd;
    float left;
  } cases[] = {
      {{100, 30, 30, false, ICDSource::LOCAL}, 10.0, 20.0, 0.0, 70.0f},   // general by play time
      {{100, 80, 30, false, ICDSource::LOCAL}, 10.0, 20.0, 0.0, 70.0f},   // the larger of general and session
      {{0, 30, 30, false, ICDSource::LOCAL}, 10.0, 0.0, 0.0, 20.0f},      // session
      {{0, 30, 30, false, ICDSource::LOCAL}, 50.0, 0.0, 40.0, 20.0f},     // gap
      {{0, 30, 30, false, ICDSource::LOCAL}, 90.0, 0.0, 40.0, 0.0f},      // nothing left
  };
  for (const auto& c : cases) {
    AdsManager::UpdateICDData(c.set);
    saver->Data()->prevSessionsPlaytime = c.earlierRuns;
    // RestartInterstitialCooldown takes no time argument, so the clock stands at the ad's moment
    // for the call and moves to the case's moment afterwards. In the fourth case the ad at 40
    // blocks until 70, which leaves 20 at 50; in the fifth, 90 is past 70 and the result stops at
    // 0.
    PlaytimeDataSaver::SetPlayClock(c.lastAd);
    AdsManager::RestartInterstitialCooldown();
    PlaytimeDataSaver::SetPlayClock(c.playClock);
    EXPECT_FLOAT_EQ(AdsManager::CooldownLeft(), c.left);
  }
  // An install date far in the future cannot overflow the count.
  AdsManager::UpdateICDData(ICDData{7200, 0, 0, false, ICDSource::LOCAL});
  // The limit of 7200 runs from the install date, so a far future date gives a huge rest. The 1e11
  // seconds expected are over 3,000 years, far beyond a 32-bit count.
  saver->Data()->installDate = engine::DateTime::MaxValue(engine::DateKind::Utc);
  EXPECT_GT(AdsManager::CooldownLeft(), 1e11f);
}

}  // namespace
}  // namespace publisher
