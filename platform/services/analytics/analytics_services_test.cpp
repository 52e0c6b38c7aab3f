/*
 * Checks what the two analytics services write to their records and when they refuse to write. The
 * first test drives PrimaryAnalytics through activation, events, a flush and a profile, then reads
 * its file back from disk. The second runs the dependency check of SecondaryAnalytics over a table
 * of settings and then tests the collection switch and consent on a separate instance.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>
#include <memory>

#include "platform/engine/log/log.h"
#include "platform/engine/testing/runtime_fixture.h"
#include "platform/engine/testing/temp_folder.h"
#include "platform/services/analytics/primary_analytics.h"
#include "platform/services/analytics/secondary_analytics.h"
#include "platform/services/testing/services_scope.h"

namespace services {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class AnalyticsServicesTest : public engine::testing::RuntimeTest {};

TEST_F(AnalyticsServicesTest, TheFirstServiceRecordsWhatItGetsOnceActivated) {
  engine::testing::TempFolder folder;
  PrimaryAnalytics service(folder.Path());
  service.ReportEvent("early", "{}");
  EXPECT_TRUE(service.Records().Lines().empty()) << "dropped before activation";
  service.Activate({});
  EXPECT_FALSE(service.IsActivated()) << "no key, no activation";
  PrimaryAnalyticsConfig config;
  config.apiKey = "api-key-123";
  service.Activate(config);
  service.ReportEvent("stage_complete", R"({"stage":4})");
  service.ReportEvent("odd", "not json");
  // Both events count, including the one whose parameters are not JSON; the early event was
  // dropped and does not.
  EXPECT_EQ(service.BufferedEvents(), 2u);
  service.SendEventsBuffer();
  service.ReportUserProfile({{{"ab_test_group", "B"}}});
  service.ReportExternalAttribution("attribution", R"({"campaign":"c"})");
  EXPECT_EQ(service.BufferedEvents(), 0u);

  // The service is still alive here, so the test also relies on each record having reached the
  // disk by the time its call returned.
  std::ifstream file(folder / "analytics_primary.jsonl");
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::json::parse(line));
  // The six lines are the activation, two events, the flush, the profile and the attribution, in
  // call order from index 0. The early event and the refused activation leave no line.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[1]["parameters"]["stage"], 4);
  EXPECT_EQ(lines[2]["parameters"], "not json");
  EXPECT_EQ(lines[3]["op"], "flush");
  EXPECT_EQ(lines[3]["events"], 2);
  EXPECT_EQ(lines[4]["attributes"]["ab_test_group"], "B");
  for (const auto& line : lines) EXPECT_THAT(line.dump(), Not(HasSubstr("api-key-123")));
}

TEST_F(AnalyticsServicesTest, TheSecondServiceIsReadyAfterItsCheckAndLogsOnlyWhileCollecting) {
  const struct {
    const char* name;
    bool answers;
    DependencyStatus status;
    // An empty result means the task must still be unfinished after the frames have run.
    std::optional<DependencyStatus> result;
  } cases[] = {
      {"available", true, DependencyStatus::Available, DependencyStatus::Available},
      {"missing", true, DependencyStatus::Missing, DependencyStatus::Missing},
      {"never answers", false, DependencyStatus::Available, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SecondaryAnalyticsSettings settings = testing::ServicesScope::Quick().secondaryAnalytics;
    settings.dependencies.answers = c.answers;
    settings.status = c.status;
    // The check reaches the service through weak_from_this, so it needs a shared_ptr owner; on a
    // plain local object it would never complete. The instance after the loop makes no check and
    // can be a local.
    auto service = std::make_shared<SecondaryAnalytics>(settings, "");
    const engine::Task<DependencyStatus> check = service->CheckAndFixDependenciesAsync();
    // Even a check that will succeed must not complete inside the call.
    EXPECT_FALSE(check.IsDone());
    Frames(10, 0.1);
    EXPECT_EQ(check.IsSucceeded(), c.result.has_value());
    if (c.result) {
      // A Missing dependency is still a successful task: the bad news is in the result and not in
      // the task's state.
      EXPECT_EQ(check.Result(), *c.result);
    }
  }
  SecondaryAnalytics service(SecondaryAnalyticsSettings{}, "");
  // Collection starts switched off, so this event is dropped, and the count of one below belongs
  // to the second call.
  service.LogEvent("ad_impression", {{"value", 0.5}});
  EXPECT_TRUE(service.Records().LinesOf("event").empty());
  service.SetAnalyticsCollectionEnabled(true);
  service.LogEvent("ad_impression", {{"value", 0.5}, {"currency", std::string("USD")}});
  service.SetConsent({{ConsentType::AdStorage, ConsentValue::Denied}});
  ASSERT_EQ(service.Records().LinesOf("event").size(), 1u);
  EXPECT_EQ(service.Records().LinesOf("event")[0]["parameters"]["currency"], "USD");
  EXPECT_EQ(service.Records().LinesOf("consent")[0]["values"]["ad_storage"], "denied");
}

}  // namespace
}  // namespace services
