/*
 * Runs the analytics objects against test services and compares what those services recorded, and
 * what was logged, with the expected lines. A test that needs particular service answers passes
 * ServicesSettings to NewRun, then creates the objects with Build or BuildReady and moves time on
 * with Run or RunUntil. PrimaryLines and PrimaryNames turn the first service's records into text
 * for the comparisons. Stored preferences outlive NewRun, so tests that need a fresh install
 * delete them, and the test of a second launch relies on them.
 */
#include "publisher/analytics/analytics_manager.h"

#include <gmock/gmock.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/clock/date_text.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/prefs/prefs.h"
#include "platform/engine/testing/temp_folder.h"
#include "platform/services/services.h"
#include "publisher/ads/ads_manager.h"
#include "publisher/analytics/attribution_comp.h"
#include "publisher/analytics/primary_analytics_comp.h"
#include "publisher/playtime/playtime_data_saver.h"
#include "publisher/testing/publisher_fixture.h"

namespace publisher {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// "name parameters" of each event the first analytics service received, and "flush" lines.
std::vector<std::string> PrimaryLines() {
  std::vector<std::string> lines;
  for (const auto& line : services::Services::Primary().Records().Lines()) {
    // An event "stage_complete" with stage 1 becomes the text stage_complete {"stage":1}, so one
    // comparison covers the name, the parameters and their order.
    if (line["op"] == "event") lines.push_back(line["name"].get<std::string>() + " " + line["parameters"].dump());
    if (line["op"] == "flush") lines.push_back("flush");
  }
  return lines;
}

// Names alone, for tests that count an event whatever its parameters are.
std::vector<std::string> PrimaryNames() {
  std::vector<std::string> names;
  for (const auto& line : services::Services::Primary().Records().LinesOf("event")) names.push_back(line["name"]);
  return names;
}

std::size_t Count(const std::vector<std::string>& a_names, const std::string& a_name) {
  return static_cast<std::size_t>(std::count(a_names.begin(), a_names.end(), a_name));
}

class AnalyticsTest : public testing::PublisherTest {
 protected:
  static AnalyticsParams Params(const char* a_key, int a_value) {
    AnalyticsParams parameters;
    parameters.Set(a_key, a_value);
    return parameters;
  }
};

TEST_F(AnalyticsTest, AnEventBeforeTheManagerExistsIsDroppedWithAnError) {
  const AnalyticsParams parameters = Params("stage", 3);
  AnalyticsManager::CustomEvent("stage_complete", &parameters, false);
  EXPECT_THAT(m_log.Errors(), ElementsAre("[Korvid] Analytics Manager doesn't exist!"));
  // The objects are made only after the call. An event that had been kept somewhere would have
  // five seconds to come out.
  Build();
  Run(5.0);
  EXPECT_EQ(Count(PrimaryNames(), "stage_complete"), 0u) << "nothing is queued";
}

TEST_F(AnalyticsTest, NothingLeavesBeforeConsentIsSettledAndTheOrderIsKept) {
  services::ServicesSettings services = QuickServices();
  services.consentForm.answerAfterSeconds = 20.0;  // the player reads the form past two milestones
  NewRun(services);
  Build();
  Frame();
  const AnalyticsParams first = Params("stage", 1);
  // The last argument asks for a flush. It is part of the queued delivery, so the flush has to
  // wait for consent together with the event.
  AnalyticsManager::CustomEvent("stage_complete", &first, true);
  // 18 seconds stay below the 20 the form takes, yet pass the play-time milestones at 5 and 15, so
  // three events are waiting by now.
  Run(18.0);
  EXPECT_THAT(PrimaryLines(), IsEmpty()) << "no event and no flush before the answer";
  // Up to 5 more seconds bring the run past the answer at 20 seconds.
  ASSERT_TRUE(RunUntil([] { return AdsManager::Ready(); }, 5.0));
  const std::vector<std::string> lines = PrimaryLines();
  // Stops the test when there are fewer lines, because begin() + 4 below would otherwise run past
  // the end.
  ASSERT_GE(lines.size(), 4u);
  // The flush stands second, right after the event that asked for it, and the milestones follow in
  // the order they were queued. Further lines may come after these four, so only the start is
  // compared.
  EXPECT_THAT(std::vector<std::string>(lines.begin(), lines.begin() + 4),
              ElementsAre(R"(stage_complete {"stage":1})", "flush", R"(playtime {"time":5})", R"(playtime {"time":15})"));
  const AnalyticsParams later = Params("stage", 2);
  AnalyticsManager::CustomEvent("stage_complete", &later, false);
  EXPECT_EQ(PrimaryLines().back(), R"(stage_complete {"stage":2})") << "sent at once after consent";
}

TEST_F(AnalyticsTest, ALostFirstAnalyticsReferenceIsTakenAgainAndAMissingOneIsAnError) {
  const PublisherObjects objects = BuildReady();
  // Destroyed at once, not later, so the manager's reference is already lost when the next event
  // is sent.
  engine::Destroy(objects.analytics->GetComponent<PrimaryAnalyticsComp>(), true);
  const AnalyticsParams parameters = Params("stage", 7);
  AnalyticsManager::CustomEvent("lost", &parameters, false);
  EXPECT_THAT(m_log.Errors(), Contains("[Korvid] PrimaryAnalyticsComp doesn't exist here!"));
  // Primary() finds no live reference and looks on the object again, which picks up this new
  // component. The event "lost" was dropped, not queued, so it doesn't appear afterwards.
  objects.analytics->AddComponent<PrimaryAnalyticsComp>();
  AnalyticsManager::CustomEvent("found", &parameters, false);
  EXPECT_EQ(Count(PrimaryNames(), "lost"), 0u);
  EXPECT_EQ(Count(PrimaryNames(), "found"), 1u);
}

TEST_F(AnalyticsTest, ARewardedAdIsReportedFromStartToEnd) {
  BuildReady();
  // Start-up has already produced lines; their number is kept so they can be cut off and only the
  // ad's own lines are compared.
  const std::size_t before = PrimaryLines().size();
  ASSERT_TRUE(AdsManager::ShowRewardedWithSubstitution(engine::SceneObject::Create("requester"), [](bool) {}, "boost"));
  Run(5.0);
  std::vector<std::string> lines = PrimaryLines();
  lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(before));
  // Loading and play-time events come at moments this test doesn't set, so they are taken out
  // before the exact comparison.
  std::erase_if(lines, [](const std::string& a_line) { return a_line.starts_with("video_ads_loaded") || a_line.starts_with("playtime "); });
  EXPECT_THAT(lines, ElementsAre(R"(video_ads_available {"ad_type":"rewarded","placement":"boost","connection":true,"result":"available"})",
                                 R"(video_ads_started {"ad_type":"rewarded","placement":"boost","connection":true,"result":"available"})",
                                 R"(video_ads_watch {"ad_type":"rewarded","placement":"boost","connection":true,"result":"watched"})",
                                 R"(rewarded_1 {"playtime_range":"[0..5]","internet":true})"));
}

TEST_F(AnalyticsTest, DisplayErrorsNameTheNetworkAndTheError) {
  const PublisherObjects objects = BuildReady();
  // The component is called directly because the manager passes pointers to its own copies, so the
  // null error of the last case can't come through it.
  PrimaryAnalyticsComp& primary = *objects.analytics->GetComponent<PrimaryAnalyticsComp>();
  const services::MediationAdInfo named{"unit", "REWARDED", "netA", "", 0.0};
  const services::MediationAdInfo unnamed{"unit", "REWARDED", "", "", 0.0};
  const services::MediationError error{-23, "busy"};
  const services::MediationError silent{5, ""};
  // The cases show the replacement texts: an empty network becomes "unknown" and an empty message
  // becomes "NULL". With no error at all the code is "NULL" too, and the network is "unknown"
  // although the ad names netA.
  const struct {
    const services::MediationAdInfo* ad;
    const services::MediationError* error;
    const char* expected;
  } cases[] = {
      {&named, &error, R"(ad_display_error {"network":"netA","error_message":"busy","error_code":"-23","placement":"boost"})"},
      {&unnamed, &error, R"(ad_display_error {"network":"unknown","error_message":"busy","error_code":"-23","placement":"boost"})"},
      {&named, &silent, R"(ad_display_error {"network":"netA","error_message":"NULL","error_code":"5","placement":"boost"})"},
      {&named, nullptr, R"(ad_display_error {"network":"unknown","error_message":"NULL","error_code":"NULL","placement":"boost"})"},
  };
  for (const auto& c : cases) {
    primary.SendAdDisplayError(c.ad, c.error, EAdType::REWARDED, "boost");
    EXPECT_EQ(PrimaryLines().back(), c.expected);
  }
}

TEST_F(AnalyticsTest, ImpressionRevenueFollowsTheCampaignsNetworkList) {
  struct Case {
    const char* name;
    std::optional<std::string> campaign;  // none: an organic install, no list
    const char* network;
    const char* country;
    double revenue;
    std::size_t attributionRevenue;
    std::size_t customEvents;
    std::size_t secondaryImpressions;
  };
  // With the list netA and netB, an impression from netB gives attribution revenue and a custom
  // event, while one from netC gives the custom event alone. Country CN stops both but still
  // reaches the secondary service. Zero revenue reaches none of them. A campaign without a list
  // allows each network but brings no custom event.
  const Case cases[] = {
      {"no list: every network", std::nullopt, "netC", "DE", 0.02, 1, 0, 1},
      {"empty list: every network, no custom event", std::string("promo_ICD_10"), "netC", "DE", 0.02, 1, 0, 1},
      {"listed network", std::string("ROFS_netA_netB_ROFE"), "netB", "DE", 0.02, 1, 1, 1},
      {"network outside the list: only the custom event", std::string("ROFS_netA_netB_ROFE"), "netC", "DE", 0.02, 0, 1, 1},
      {"country CN: no attribution at all", std::string("ROFS_netA_netB_ROFE"), "netA", "CN", 0.02, 0, 0, 1},
      {"no revenue: nothing", std::string("ROFS_netA_netB_ROFE"), "netA", "DE", 0.0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    services::ServicesSettings services = QuickServices();
    services.attribution.campaign = c.campaign;
    NewRun(services);
    // NewRun keeps the preferences, so the network list stored by an earlier case would otherwise
    // still apply in the next one.
    engine::Prefs::DeleteAll();  // a fresh install for each case
    BuildReady();
    Run(1.0);  // the conversion data has arrived
    services::ImpressionData impression;
    impression.revenue = c.revenue;
    impression.countryCode = c.country;
    impression.adNetwork = c.network;
    impression.adUnitId = "rewarded-unit";
    impression.adUnitName = "rewarded-unit";
    impression.adFormat = "REWARDED";
    // The secondary service may already have events from start-up, so the check uses the increase
    // and not the total.
    const std::size_t secondaryBefore = services::Services::Secondary().Records().LinesOf("event").size();
    // Raised by hand on the mediation event that LogAdRevenue is subscribed to, so no ad has to be
    // shown.
    services::Services::Mediation().e_onImpressionDataReady.Raise(impression);
    const auto revenue = services::Services::AttributionService().Records().LinesOf("ad_revenue");
    const auto events = services::Services::AttributionService().Records().LinesOf("event");
    EXPECT_EQ(revenue.size(), c.attributionRevenue);
    EXPECT_EQ(events.size(), c.customEvents);
    EXPECT_EQ(services::Services::Secondary().Records().LinesOf("event").size() - secondaryBefore, c.secondaryImpressions);
    // Some cases expect no record; the first one is read only when it exists.
    if (!revenue.empty()) {
      EXPECT_EQ(revenue[0]["network"], c.network);
      EXPECT_EQ(revenue[0]["mediation"], "StandInMediation");
      EXPECT_EQ(revenue[0]["currency"], "USD");
      EXPECT_EQ(revenue[0]["extra"]["custom_AdUnitIdentifier"], "rewarded-unit");
    }
    if (!events.empty()) {
      EXPECT_EQ(events[0]["name"], std::string("ad_revenue_custom_") + c.network);
      // The revenue travels as text under the network's own name, so 0.02 from netB arrives as
      // "netB" with "0.02".
      EXPECT_EQ(events[0]["values"][c.network], "0.02");
    }
  }
}

TEST_F(AnalyticsTest, ConversionDataIsHandledOncePerRunAndOncePerInstall) {
  services::ServicesSettings services = QuickServices();
  // One campaign text carries both settings: ICD_120_60_90 gives the three numbers of the ICD set,
  // and ROFS_netA_ROFE gives a network list with netA.
  services.attribution.campaign = "promo_ICD_120_60_90_ROFS_netA_ROFE";
  services.attribution.mediaSource = "video_network";
  // The service delivers the conversion data twice in this run. The campaign must be used once,
  // while the first analytics service gets the raw data both times.
  services.attribution.repeatInRun = true;
  NewRun(services);
  BuildReady();
  Run(2.0);
  EXPECT_EQ(Count(PrimaryNames(), "af_campaign"), 1u);
  EXPECT_THAT(PrimaryLines(),
              Contains(R"(af_campaign {"icd_data":"ICD_120_60_90","media_source":"video_network","rof_data":"ROFS_netA_ROFE"})"));
  EXPECT_EQ(services::Services::Primary().Records().LinesOf("external_attribution").size(), 2u) << "reported both times";
  EXPECT_EQ(AdsManager::Instance()->ICD(), (ICDData{120, 60, 90, false, ICDSource::NON_ORGANIC}));

  // The preferences are left in place, so this run is a later launch of the same install: the
  // campaign isn't reported again, and its effects have to come from storage.
  NewRun(services);
  BuildReady();
  Run(2.0);
  EXPECT_EQ(Count(PrimaryNames(), "af_campaign"), 0u);
  EXPECT_TRUE(m_log.Contains("[Korvid] Not first launch"));
  EXPECT_EQ(AdsManager::Instance()->ICD(), (ICDData{120, 60, 90, false, ICDSource::NON_ORGANIC})) << "the stored set stays in force";
  const AttributionComp* attribution = AnalyticsManager::Instance()->Owner().GetComponent<AttributionComp>();
  EXPECT_TRUE(attribution->Setup()->HasSomeROFData()) << "the stored list is read back";
}

TEST_F(AnalyticsTest, TheInstallDateComesFromTheConversionDataOnlyWhenItHasOne) {
  engine::testing::TempFolder folder;
  // A null installDate means the stored date must stay as it was. In the first case the fraction
  // .250 comes out as .25, because the text is written without trailing zeros.
  const struct {
    const char* name;
    const char* fixture;
    const char* installDate;  // what the play-time record holds afterwards
  } cases[] = {
      {"with install_time", R"({"is_first_launch":true,"install_time":"2023-05-06 07:08:09.250"})", "2023-05-06T07:08:09.25Z"},
      {"ISO install_time", R"({"is_first_launch":true,"install_time":"2023-05-06T07:08:09Z"})", "2023-05-06T07:08:09Z"},
      {"without install_time", R"({"is_first_launch":true})", nullptr},
      {"unreadable install_time", R"({"is_first_launch":true,"install_time":"yesterday"})", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the service is given its path. Opening it again replaces the previous case's content.
    std::ofstream(folder / "conversion.json") << c.fixture;
    services::ServicesSettings services = QuickServices();
    services.attribution.fixtureFile = folder / "conversion.json";
    NewRun(services);
    BuildReady();
    const PlaytimeDataSaver* saver = AdsManager::Instance()->Owner().GetComponent<PlaytimeDataSaver>();
    // Read before time is given for the conversion data to arrive; cases without a usable date
    // expect exactly this value afterwards.
    const engine::DateTime before = saver->Data()->installDate;
    Run(2.0);
    const std::string expected = c.installDate ? c.installDate : engine::ToIsoText(before, engine::IsoFraction::Trimmed);
    EXPECT_EQ(engine::ToIsoText(saver->Data()->installDate, engine::IsoFraction::Trimmed), expected);
  }
}

TEST_F(AnalyticsTest, ConversionDataAndCampaignsReachTheLogOnlyWithTheDebugSwitch) {
  for (bool on : {false, true}) {
    SCOPED_TRACE(on ? "switch on" : "switch off");
    KorvidCustomSettings settings = TestSettings();
    settings.debugSensitiveLogs = on;
    KorvidCustomSettings::Use(settings);
    services::ServicesSettings services = QuickServices();
    services.attribution.campaign = "secret_campaign_ICD_5";
    NewRun(services);
    engine::Prefs::DeleteAll();
    m_log.Clear();
    const PublisherObjects objects = Build();
    // Set before the run goes on, because Init hands the debug mode to the service once; a later
    // change wouldn't reach it.
    objects.analytics->GetComponent<AttributionComp>()->SetDebugMode(true);
    ASSERT_TRUE(RunUntil([] { return AdsManager::Ready(); }, 10.0));
    Run(2.0);
    bool seen = false;
    // One entry with the campaign text is enough, wherever it stands in the log. With the switch
    // off no entry may have it, with the switch on at least one must.
    for (const engine::LogEntry& entry : m_log.Entries()) seen = seen || entry.text.find("secret_campaign") != std::string::npos;
    EXPECT_EQ(seen, on);
    EXPECT_EQ(services::Services::Primary().Records().LinesOf("external_attribution").size(), 1u) << "the service still gets it";
  }
}

TEST_F(AnalyticsTest, KeysNeverReachTheLogOrTheRecords) {
  BuildReady();
  Run(3.0);
  const KorvidCustomSettings settings = TestSettings();
  for (const std::string& key : {settings.primaryAnalyticsKey, settings.mediationKey, settings.defaultAttributionSdkKey}) {
    for (const engine::LogEntry& entry : m_log.Entries()) EXPECT_THAT(entry.text, Not(HasSubstr(key)));
    for (const services::RecordFile* records : {&services::Services::Primary().Records(), &services::Services::AttributionService().Records(),
                                                &services::Services::Secondary().Records()}) {
      // The whole record is searched as text, so a key is found in whatever field it sits.
      for (const auto& line : records->Lines()) EXPECT_THAT(line.dump(), Not(HasSubstr(key)));
    }
  }
}

TEST_F(AnalyticsTest, ASecondInitIsRefused) {
  BuildReady();
  // The facade has already called Init while the objects became ready. This call must return
  // before it reaches attribution, which the single "start" record confirms.
  AnalyticsManager::Instance()->Init();
  EXPECT_THAT(m_log.Errors(), Contains("[Korvid] Analytics is trying to initialize for the second time. Check if there is a logic error!"));
  EXPECT_EQ(services::Services::AttributionService().Records().LinesOf("start").size(), 1u);
}

}  // namespace
}  // namespace publisher
