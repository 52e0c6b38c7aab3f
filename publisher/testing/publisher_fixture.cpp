/*
 * Simulates successive launches of the program for tests. NewRun ends the run before, configures
 * fresh services and creates a runtime; Frame moves the wall clock and the runtime together, and
 * Run and RunUntil are loops over it. Build and BuildReady then add the publisher objects to the
 * run.
 */
#include "publisher/testing/publisher_fixture.h"

#include "platform/services/testing/services_scope.h"
#include "publisher/ads/ads_manager.h"
#include "publisher/ads/mediation_comp.h"
#include "publisher/analytics/primary_analytics_comp.h"
#include "publisher/playtime/playtime_data_saver.h"

namespace publisher::testing {

PublisherTest::PublisherTest() {
  KorvidCustomSettings::Use(TestSettings());
  NewRun();
}

// The derived part is already destroyed here, so EndRun reaches only this class's OnRunEnding; a
// fixture that overrides it must end its own run state in its destructor.
PublisherTest::~PublisherTest() {
  EndRun();
  services::Services::Reset();
  KorvidCustomSettings::Reset();
}

KorvidCustomSettings PublisherTest::TestSettings() {
  KorvidCustomSettings settings;
  settings.BannerID = "banner-unit";
  settings.InterstitialID = "inter-unit";
  settings.RewardedID = "rewarded-unit";
  settings.primaryAnalyticsKey = "primary-test-key";
  settings.mediationKey = "mediation-test-key";
  settings.defaultAttributionSdkKey = "AttributionTestKey0001";
  settings.recordScramblingKey = "abcd";
  return settings;
}

services::ServicesSettings PublisherTest::QuickServices() { return services::testing::ServicesScope::Quick(); }

void PublisherTest::EndRun() {
  // There is no runtime yet when the constructor's NewRun comes through here.
  if (!m_runtime) return;
  OnRunEnding();
  m_runtime->NotifyQuit();
  m_runtime.reset();
}

void PublisherTest::NewRun(const services::ServicesSettings& a_services) {
  EndRun();
  // The play clock is static and would carry over from the last run, so it is set back by hand.
  PlaytimeDataSaver::SetPlayClock(0.0);
  services::Services::Configure(a_services);
  m_runtime = std::make_unique<engine::Runtime>();
  PrimaryAnalyticsComp::Activate();
  OnRunStarted();
}

void PublisherTest::Frame(double a_delta) {
  // The wall clock moves first, so code in the frame already sees the new time.
  m_clock.AdvanceSeconds(a_delta);
  m_runtime->RunFrame(a_delta);
}

void PublisherTest::Run(double a_seconds, double a_delta) {
  // The small slack absorbs rounding: ten steps of 0.1 add up to just under 1.0, which would
  // otherwise cost an eleventh frame.
  const double end = m_runtime->Clock().unscaledTotal + a_seconds - 1e-9;
  while (m_runtime->Clock().unscaledTotal < end) Frame(a_delta);
}

bool PublisherTest::RunUntil(const std::function<bool()>& a_done, double a_maxSeconds, double a_delta) {
  const double end = m_runtime->Clock().unscaledTotal + a_maxSeconds - 1e-9;
  // The condition is tested before any frame and again after the last one, so a condition that
  // already holds runs nothing.
  while (!a_done()) {
    if (m_runtime->Clock().unscaledTotal >= end) return false;
    Frame(a_delta);
  }
  return true;
}

PublisherObjects PublisherTest::Build() { return CreatePublisherObjects(); }

PublisherObjects PublisherTest::BuildReady() {
  bool rewarded = false;
  bool inter = false;
  // Added before Build so that no load is missed. The handler refers to local variables, so it
  // must be removed before this function returns.
  AdsManager::e_onNewAdLoaded.Add(this, 1, [&](EAdType a_type) {
    (a_type == EAdType::REWARDED ? rewarded : inter) = true;
  });
  PublisherObjects objects = Build();
  const bool ready = RunUntil([&] { return AdsManager::Ready() && rewarded && inter; }, 30.0);
  AdsManager::e_onNewAdLoaded.Remove(this, 1);
  EXPECT_TRUE(ready) << "the facade and both ads should be ready within 30 s";
  return objects;
}

}  // namespace publisher::testing
