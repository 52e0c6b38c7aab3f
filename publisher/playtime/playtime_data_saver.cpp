/*
 * Loads the play-time record on start, adds frame time to the static play clock, and reports
 * milestones and shown ads as analytics events. The total is the record's earlier play time plus
 * the clock, and the two are joined only in results and in the stored copy. OnStart must run
 * before the rest has an effect: until then there is no record, and the other callbacks skip their
 * work.
 */
#include "publisher/playtime/playtime_data_saver.h"

#include <fmt/format.h>

#include <exception>

#include "platform/engine/clock/date_time.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/log/log.h"
#include "platform/engine/prefs/prefs.h"
#include "platform/engine/time/time.h"
#include "platform/services/services.h"
#include "publisher/ads/ads_manager.h"
#include "publisher/analytics/analytics_manager.h"
#include "publisher/storage/scrambled_records.h"

namespace publisher {
namespace {

// Milestones above this many seconds ask for the event buffer to be sent at once.
constexpr std::int32_t kFlushAboveSeconds = 50;
// Ads counted one by one in the event name; later ones share the name "..._20+".
constexpr std::int32_t kCountedAds = 20;

}  // namespace

double PlaytimeDataSaver::TotalPlaytimeSec() const {
  return m_playtimeData ? m_playtimeData->prevSessionsPlaytime + s_timeUnscaled : 0.0;
}

void PlaytimeDataSaver::SetTutorialComplete(bool a_flag) {
  if (m_playtimeData) m_playtimeData->tutorialComplete = a_flag;
}

// The comparison is strict, so a total on a milestone belongs to the range above it: 5 gives
// "[5..15]", as 12 does. Starting at index 1 keeps i - 1 valid.
std::string PlaytimeDataSaver::PlaytimeRangeText(double a_totalSeconds) {
  for (std::size_t i = 1; i < kSecondsArray.size(); ++i) {
    if (kSecondsArray[i] > a_totalSeconds) return fmt::format("[{}..{}]", kSecondsArray[i - 1], kSecondsArray[i]);
  }
  return fmt::format(">{}]", kSecondsArray.back());
}

// A total equal to a milestone gives the one after it, so 60 leads to 180.
std::int32_t PlaytimeDataSaver::NextMilestone(double a_totalSeconds) {
  for (std::size_t i = 1; i < kSecondsArray.size(); ++i) {
    if (kSecondsArray[i] > a_totalSeconds) return kSecondsArray[i];
  }
  return -1;
}

std::optional<PlaytimeData> PlaytimeDataSaver::LoadStored() {
  std::optional<Ferrule::Json> json = ScrambledRecords::Read(AM_PLAYTIME_DATA);
  if (!json) return std::nullopt;
  PlaytimeData data;
  // An exception must not leave this method: the caller takes none as the sign to begin a fresh
  // record.
  try {
    from_json(*json, data);
  } catch (const std::exception& a_error) {
    engine::Log::Error(fmt::format("[Korvid] The stored record {} does not fit ({}); it is read as no record.", AM_PLAYTIME_DATA,
                                   a_error.what()));
    return std::nullopt;
  }
  return data;
}

void PlaytimeDataSaver::OnStart() {
  if (!m_playtimeData) {
    m_playtimeData = LoadStored();
    if (!m_playtimeData) {
      m_playtimeData = PlaytimeData{};
      m_playtimeData->installDate = engine::DateTime::UtcNow();
    }
  }
  // Needs the record loaded above, since the goal depends on the earlier play time.
  ComputeNextGoal();
  AdsManager::e_onAdShown.Add(this, &PlaytimeDataSaver::OnAdShown);
  m_subscribed = true;
}

void PlaytimeDataSaver::OnDestroy() {
  // A component destroyed before its start has not subscribed and has nothing to remove.
  if (m_subscribed) AdsManager::e_onAdShown.Remove(this, &PlaytimeDataSaver::OnAdShown);
}

// Moves the next milestone onto this run's clock, so that Update compares two plain numbers. With
// 70 seconds from earlier runs the next milestone is 180 and the goal is 110.
void PlaytimeDataSaver::ComputeNextGoal() {
  m_nextSecondsLimit = NextMilestone(TotalPlaytimeSec());
  const double previous = m_playtimeData ? m_playtimeData->prevSessionsPlaytime : 0.0;
  m_thisSessionGoalNext = m_nextSecondsLimit > 0 ? m_nextSecondsLimit - previous : 0.0;
}

void PlaytimeDataSaver::Update() {
  if (m_skipFrame) {
    m_skipFrame = false;
    return;
  }
  if (!m_hasFocus || !m_playtimeData) return;
  s_timeUnscaled += engine::Runtime::Current().Clock().unscaledDelta;
  // A limit of -1 means that all milestones are passed. The event carries the milestone itself,
  // not the exact time, and 60 is the first one above the flush bound.
  if (m_nextSecondsLimit > 0 && m_thisSessionGoalNext <= s_timeUnscaled) {
    AnalyticsParams parameters;
    parameters.Set("time", m_nextSecondsLimit);
    AnalyticsManager::CustomEvent("playtime", &parameters, m_nextSecondsLimit > kFlushAboveSeconds);
    ComputeNextGoal();
  }
}

void PlaytimeDataSaver::OnApplicationFocus(bool a_focused) {
  // The first frame back would hold the time spent away.
  m_skipFrame = true;
  m_hasFocus = a_focused;
  if (a_focused) return;
  if (m_playtimeData) {
    Store();
    // A program in the background can be ended without a quit callback, so the preferences are
    // saved at once.
    engine::Prefs::Save();
  }
}

void PlaytimeDataSaver::OnApplicationQuit() {
  if (m_playtimeData) Store();
}

void PlaytimeDataSaver::Store() {
  // The clock is added to a copy because it keeps running from the same zero. With 70 earlier
  // seconds, stores at 20 and 30 write 90 and 100; adding to the record itself would make the
  // second one 120.
  PlaytimeData copy = *m_playtimeData;
  copy.prevSessionsPlaytime += s_timeUnscaled;
  Ferrule::Json json;
  to_json(json, copy);
  ScrambledRecords::Write(AM_PLAYTIME_DATA, json);
}

void PlaytimeDataSaver::OnAdShown(const AdInfo& a_info) {
  if (a_info.Type() == EAdType::BANNER || !m_playtimeData) return;
  const bool rewarded = a_info.Type() == EAdType::REWARDED;
  // A reference into the record, so the increase below reaches the next store. Any type other than
  // banner and rewarded counts as an interstitial.
  std::int32_t& counter = rewarded ? m_playtimeData->rewardsCounter : m_playtimeData->intersCounter;
  const std::int32_t before = counter;
  // Stops at the largest value, since signed overflow is undefined. The name uses the count before
  // the increase: 19 gives "_20", 20 gives "_20+".
  if (counter < INT32_MAX) ++counter;
  std::string name = rewarded ? "rewarded" : "inter";
  name += before >= kCountedAds ? std::string("_20+") : fmt::format("_{}", before + 1);
  AnalyticsParams parameters;
  parameters.Set("playtime_range", PlaytimeRangeText(TotalPlaytimeSec()));
  parameters.Set("internet", services::Services::Net().InternetReachability() != services::NetworkReachability::NotReachable);
  AnalyticsManager::CustomEvent(name, &parameters, false);
}

}  // namespace publisher
