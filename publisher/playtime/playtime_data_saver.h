#pragma once
// PlaytimeDataSaver: measures how long the game is played and counts the shown ads. It keeps
// the process-wide play clock (unscaled seconds of this run, in double precision so that it
// never stops advancing), sends "playtime" at fixed milestones of the total play time and an
// event after every shown ad, and stores the record "playtimedata" when the application
// loses focus and when it quits. A component of the ads facade's object.
//
// Rules: the clock stands still while the application has no focus, and the frame after the
// return adds no time either, so time spent away is not counted.
// Each store writes the earlier runs' time plus this run's clock; the record in memory keeps
// the earlier runs' time, so storing again never counts a run twice.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/core/component.h"
#include "publisher/ads/ad_info.h"
#include "publisher/playtime/playtime_data.h"

namespace publisher {

class PlaytimeDataSaver : public engine::Component {
 public:
  static constexpr const char* AM_PLAYTIME_DATA = "playtimedata";
  static constexpr std::array<std::int32_t, 16> kSecondsArray{0,    5,    15,   60,    180,   300,   600,   900,
                                                              1800, 3600, 7200, 10800, 18000, 36000, 72000, 108000};

  PlaytimeDataSaver() = default;

  // The play clock of this run in seconds: 0 when the program starts, never reset.
  static float TimeUnscaled() { return static_cast<float>(s_timeUnscaled); }
  static double TimeUnscaledD() { return s_timeUnscaled; }
  // Sets the clock as if this run had lasted that long; 0 is a new process (tests).
  static void SetPlayClock(double a_seconds) { s_timeUnscaled = a_seconds; }

  // Earlier runs plus this run; 0 without a record.
  double TotalPlaytimeSec() const;
  // The record in memory; null until the component has started.
  PlaytimeData* Data() { return m_playtimeData ? &*m_playtimeData : nullptr; }
  const PlaytimeData* Data() const { return m_playtimeData ? &*m_playtimeData : nullptr; }
  void SetTutorialComplete(bool a_flag);

  // "[lower..upper]" of the milestone pair around the total play time, or ">108000]".
  static std::string PlaytimeRangeText(double a_totalSeconds);
  // The first milestone from 5 on above the total; -1 when all are passed.
  static std::int32_t NextMilestone(double a_totalSeconds);

  // The stored record, or none (a damaged one is logged).
  static std::optional<PlaytimeData> LoadStored();

 protected:
  void OnStart() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool a_focused) override;
  void OnApplicationQuit() override;

 private:
  void ComputeNextGoal();
  void Store();
  void OnAdShown(const AdInfo& a_info);

  inline static double s_timeUnscaled = 0.0;

  std::optional<PlaytimeData> m_playtimeData;
  bool m_skipFrame = false;
  bool m_hasFocus = true;
  std::int32_t m_nextSecondsLimit = -1;
  double m_thisSessionGoalNext = 0.0;
  bool m_subscribed = false;
};

}  // namespace publisher
