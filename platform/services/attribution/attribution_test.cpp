/*
 * Plays program runs of the attribution service against a manual clock and in-memory preferences,
 * and compares the exact texts its listener receives. StartRun is one run: a new service and
 * listener, InitSdk, StartSdk, then some frames, because the answer comes in a later frame. Runs
 * inside one test share the clock and the preferences, which is how a second run can know that the
 * install is no longer new. The service of the last run is kept so that a test can go on using it
 * and read its records.
 */
#include "platform/services/attribution/attribution.h"

#include <gmock/gmock.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/clock/manual_clock.h"
#include "platform/engine/testing/memory_prefs_scope.h"
#include "platform/engine/testing/runtime_fixture.h"
#include "platform/engine/testing/temp_folder.h"
#include "platform/services/testing/services_scope.h"

namespace services {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Successes and failures go into one list, failures with "fail: " in front, so a single comparison
// checks the kind, text, order and number of the callbacks. An empty list means that neither of
// the two came.
class Listener final : public ConversionListener {
 public:
  void OnConversionDataSuccess(const std::string& a_data) override { received.push_back(a_data); }
  void OnConversionDataFail(const std::string& a_error) override { received.push_back("fail: " + a_error); }
  void OnAppOpenAttribution(const std::string&) override {}
  void OnAppOpenAttributionFailure(const std::string&) override {}
  std::vector<std::string> received;
};

class AttributionTest : public engine::testing::RuntimeTest {
 protected:
  // This fixed UTC time is the install time the tests expect, "2024-03-04 05:06:07.000". FromParts
  // gives an optional that is dereferenced without a check, so the parts must form a valid date.
  AttributionTest() { m_clock.SetUtcNow(*engine::DateTime::FromParts(2024, 3, 4, 5, 6, 7, engine::DateKind::Utc)); }

  // One run of the program: the service started with a_settings; gives what the listener got.
  std::vector<std::string> StartRun(const AttributionSettings& a_settings, const char* a_key = "dev-key") {
    // The empty folder keeps the records in memory, so a run writes no record file.
    auto service = std::make_shared<Attribution>(a_settings, "");
    // The service gets only a weak pointer, so this local one has to live until the frames have
    // run; otherwise the list would stay empty.
    auto listener = std::make_shared<Listener>();
    service->InitSdk(a_key, "", listener);
    service->StartSdk();
    // Ten frames of 0.1 seconds give the answer one second to arrive. A configured delay longer
    // than that would look the same as no answer.
    Frames(10, 0.1);
    m_last = service;
    return listener->received;
  }

  static AttributionSettings Quick() { return testing::ServicesScope::Quick().attribution; }

  // The clock is declared before the scope that refers to it, so it is built first and destroyed
  // last.
  engine::ManualClock m_clock;
  engine::ScopedClock m_clockScope{m_clock};
  engine::testing::MemoryPrefsScope m_prefs;
  std::shared_ptr<Attribution> m_last;
};

TEST_F(AttributionTest, TheInstallIsAFirstLaunchOnlyOnce) {
  AttributionSettings settings = Quick();
  settings.campaign = "promo_ICD_5";
  settings.mediaSource = "video";
  EXPECT_THAT(StartRun(settings), ElementsAre(R"({"af_status":"Non-organic","is_first_launch":true,"media_source":"video",)"
                                              R"("campaign":"promo_ICD_5","install_time":"2024-03-04 05:06:07.000"})"));
  // If the second run took the install time from the clock again, it would read 06:06:07; the
  // expected text still says 05:06:07.
  m_clock.AdvanceSeconds(3600.0);
  EXPECT_THAT(StartRun(settings), ElementsAre(R"({"af_status":"Non-organic","is_first_launch":false,"media_source":"video",)"
                                              R"("campaign":"promo_ICD_5","install_time":"2024-03-04 05:06:07.000"})"))
      << "later runs keep the install time";
}

// Each row changes the quick settings in one way and lists everything the listener should get. An
// empty list stands for a request that is never answered, and two entries for a delivery that is
// repeated within one run, where both still say it is the first launch.
TEST_F(AttributionTest, TheDataIsGeneratedOrReadFromAFixture) {
  engine::testing::TempFolder folder;
  // The temporary stream closes at the end of the statement, so the file is complete before a run
  // reads it.
  std::ofstream(folder / "good.json") << R"({"campaign":"from_fixture","is_first_launch":false})";
  // This is valid JSON but an array, so the row that uses it tests the demand for an object, not
  // the parser.
  std::ofstream(folder / "bad.json") << R"(["not", "an object"])";
  const struct {
    const char* name;
    void (*change)(AttributionSettings&, const engine::testing::TempFolder&);
    const char* key;
    std::vector<std::string> received;
  } cases[] = {
      {"organic without a campaign", [](AttributionSettings&, const engine::testing::TempFolder&) {}, "dev-key",
       {R"({"af_status":"Organic","is_first_launch":true,"install_time":"2024-03-04 05:06:07.000"})"}},
      {"install time given", [](AttributionSettings& a_s, const engine::testing::TempFolder&) { a_s.installTime = "2020-01-01 00:00:00.000"; },
       "dev-key", {R"({"af_status":"Organic","is_first_launch":true,"install_time":"2020-01-01 00:00:00.000"})"}},
      {"fixture", [](AttributionSettings& a_s, const engine::testing::TempFolder& a_f) { a_s.fixtureFile = a_f / "good.json"; }, "dev-key",
       {R"({"campaign":"from_fixture","is_first_launch":false})"}},
      {"damaged fixture", [](AttributionSettings& a_s, const engine::testing::TempFolder& a_f) { a_s.fixtureFile = a_f / "bad.json"; },
       "dev-key", {"fail: The conversion data could not be read."}},
      {"missing fixture", [](AttributionSettings& a_s, const engine::testing::TempFolder& a_f) { a_s.fixtureFile = a_f / "none.json"; },
       "dev-key", {"fail: The conversion data could not be read."}},
      {"no developer key", [](AttributionSettings&, const engine::testing::TempFolder&) {}, "", {"fail: No developer key was given."}},
      {"told to fail", [](AttributionSettings& a_s, const engine::testing::TempFolder&) { a_s.conversion.failures = 1; }, "dev-key",
       {"fail: The conversion data could not be fetched."}},
      {"never answers", [](AttributionSettings& a_s, const engine::testing::TempFolder&) { a_s.conversion.answers = false; }, "dev-key", {}},
      {"twice in a run", [](AttributionSettings& a_s, const engine::testing::TempFolder&) { a_s.repeatInRun = true; }, "dev-key",
       {R"({"af_status":"Organic","is_first_launch":true,"install_time":"2024-03-04 05:06:07.000"})",
        R"({"af_status":"Organic","is_first_launch":true,"install_time":"2024-03-04 05:06:07.000"})"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the first row would mark the install as known, and later rows would get
    // "is_first_launch" false.
    engine::Prefs::DeleteAll();
    AttributionSettings settings = Quick();
    c.change(settings, folder);
    EXPECT_EQ(StartRun(settings, c.key), c.received);
  }
}

TEST_F(AttributionTest, RevenueAndEventsAreRecordedWithoutTheKey) {
  StartRun(Quick(), "very-secret-key");
  m_last->LogAdRevenue({"netA", "StandInMediation", "USD", 0.25}, {{"ad_type", "REWARDED"}});
  m_last->SendEvent("ad_revenue_custom_netA", {{"netA", "0.25"}});
  // Stops the test here when there is no such record, before the next line takes the first element
  // of the list.
  ASSERT_EQ(m_last->Records().LinesOf("ad_revenue").size(), 1u);
  // 0.25 has an exact binary form, so comparing with plain equality is sound.
  EXPECT_EQ(m_last->Records().LinesOf("ad_revenue")[0]["revenue"], 0.25);
  EXPECT_EQ(m_last->Records().LinesOf("event")[0]["values"]["netA"], "0.25");
  // Searches the full text of each kept record, so the key would be found under whatever name it
  // had been stored.
  for (const auto& line : m_last->Records().Lines()) EXPECT_THAT(line.dump(), Not(HasSubstr("very-secret-key")));
  EXPECT_EQ(Attribution::ConversionDataToMap(R"({"is_first_launch":true,"campaign":"c"})")->at("campaign"), "c");
  EXPECT_EQ(Attribution::ConversionDataToMap("[1]"), std::nullopt);
}

}  // namespace
}  // namespace services
