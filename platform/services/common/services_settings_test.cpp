/*
 * Checks how JSON text becomes ServicesSettings, first through ParseServicesSettings on text in
 * memory, then through LoadServicesSettings on files in a temporary folder. The text is laid over
 * a set of defaults, so the tests look both at values the text names and at neighbours it leaves
 * out. Problems are compared as whole strings, so a change of wording or of a key path in the
 * parser breaks these tests. The file test also counts captured error logs, and that count runs on
 * through the test.
 */
#include "platform/services/common/services_settings.h"

#include <gmock/gmock.h>

#include <fstream>

#include "platform/engine/log/log.h"
#include "platform/engine/testing/temp_folder.h"

namespace services {
namespace {

// The text touches every section of the settings, so a key renamed or moved in the parser shows up
// here as a default that stayed.
TEST(ServicesSettingsTest, AFileSetsWhatItNamesAndKeepsTheRest) {
  const std::string text = R"({
    "record_folder": "/tmp/records",
    "ad_mediation": {"init": {"delay": 2.5, "failures": 3}, "load": {"never_answers": true}, "display_fails": true,
                     "reward_before_close": false, "impression_country": "CN"},
    "ad_overlay": {"answer": "close_early", "close_after": 0.25},
    "consent": {"region": "not_required", "info_update": {"failures": -1}},
    "consent_form": {"answer": "refuse"},
    "terms_panel": {"answer": "none"},
    "attribution": {"campaign": "promo_ICD_10", "install_time": null},
    "secondary_analytics": {"status": "missing"},
    "network": {"reachability": "none", "probe_result": "protocol_error"},
    "online": {"sign_in": {"failures": 2}, "scores": {"never_answers": true}, "generated_rivals": 0}
  })";
  ServicesSettings settings;
  std::string error;
  ASSERT_TRUE(ParseServicesSettings(text, ServicesSettings{}, settings, &error));
  EXPECT_EQ(error, "");
  EXPECT_EQ(settings.recordFolder, "/tmp/records");
  EXPECT_EQ(settings.adMediation.init.delaySeconds, 2.5);
  EXPECT_EQ(settings.adMediation.init.failures, 3);
  // "never_answers" is the inverse of the field: init does not name it and keeps answers true,
  // while load sets it to true and gets answers false.
  EXPECT_TRUE(settings.adMediation.init.answers);
  EXPECT_FALSE(settings.adMediation.load.answers);
  EXPECT_EQ(settings.adMediation.load.delaySeconds, 1.0) << "the default stays";
  EXPECT_TRUE(settings.adMediation.displayFails);
  EXPECT_FALSE(settings.adMediation.rewardBeforeClose);
  EXPECT_EQ(settings.adMediation.impressionCountry, "CN");
  EXPECT_EQ(settings.adOverlay.answer, AdOverlayOutcome::ClosedEarly);
  EXPECT_EQ(settings.adOverlay.closeEarlyAfterSeconds, 0.25);
  EXPECT_EQ(settings.consent.region, ConsentRegion::NotRequired);
  // A failure count of -1 makes every request fail, so even a high attempt number such as 1000
  // must fail.
  EXPECT_TRUE(settings.consent.infoUpdate.Fails(1000));
  EXPECT_EQ(settings.consentForm.answer, ConsentChoice::Refused);
  EXPECT_FALSE(settings.termsPanel.accepts);
  EXPECT_EQ(settings.attribution.campaign, std::optional<std::string>("promo_ICD_10"));
  // A JSON null is a legal value for an optional field and leaves it empty; it is not reported as
  // a wrong kind, since error stayed empty above.
  EXPECT_EQ(settings.attribution.installTime, std::nullopt);
  EXPECT_EQ(settings.secondaryAnalytics.status, DependencyStatus::Missing);
  EXPECT_EQ(settings.network.reachability, NetworkReachability::NotReachable);
  EXPECT_EQ(settings.network.probeResult, ProbeResult::ProtocolError);
  EXPECT_EQ(settings.online.signIn.failures, 2);
  EXPECT_FALSE(settings.online.scores.answers);
  EXPECT_TRUE(settings.online.addScore.answers);
  // Zero is the lowest count allowed and must not be taken for a missing value, which would give
  // 20.
  EXPECT_EQ(settings.online.generatedRivals, 0);
}

TEST(ServicesSettingsTest, WrongValuesKeepTheirDefaultsAndAreReported) {
  // Each text has one problem, named by its full key path. 4294967296 is 2 to the power of 32,
  // which a plain cast to a 32-bit integer would turn into 0 unnoticed; 1001 and -1 lie just
  // outside the range 0 to 1000.
  const struct {
    const char* text;
    const char* problem;
  } cases[] = {
      {R"({"ad_mediation": {"init": {"delay": "soon"}}})", R"("ad_mediation.init.delay" must be a number)"},
      {R"({"ad_mediation": {"load_error_code": 1.5}})", R"("ad_mediation.load_error_code" must be a 32-bit integer)"},
      {R"({"ad_mediation": {"load_error_code": 4294967296}})", R"("ad_mediation.load_error_code" must be a 32-bit integer)"},
      {R"({"consent": {"region": "mars"}})", R"("consent.region" must be one of "required", "not_required", "unknown")"},
      {R"({"consent": []})", R"("consent" must be an object)"},
      {R"({"online": {"generated_rivals": 1001}})", R"("online.generated_rivals" must be from 0 to 1000)"},
      {R"({"online": {"generated_rivals": -1}})", R"("online.generated_rivals" must be from 0 to 1000)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ServicesSettings settings;
    std::string error;
    // A wrong value does not fail the parse; it is only reported. The same four defaults are
    // checked for every case, so a bad value in one section is also seen to leave the others
    // alone.
    EXPECT_TRUE(ParseServicesSettings(c.text, ServicesSettings{}, settings, &error));
    EXPECT_EQ(error, c.problem);
    EXPECT_EQ(settings.adMediation.init.delaySeconds, 0.5);
    EXPECT_EQ(settings.adMediation.loadErrorCode, 204);
    EXPECT_EQ(settings.consent.region, ConsentRegion::Required);
    EXPECT_EQ(settings.online.generatedRivals, 20);
  }
  ServicesSettings settings;
  // A list is valid JSON but not an object, and the next text is not JSON at all. Both calls also
  // leave out o_error, which is optional.
  EXPECT_FALSE(ParseServicesSettings("[1, 2]", ServicesSettings{}, settings));
  EXPECT_FALSE(ParseServicesSettings("{broken", ServicesSettings{}, settings));
}

TEST(ServicesSettingsTest, FilesAreReadOverTheDefaultsWithPathsFromTheirFolder) {
  engine::testing::TempFolder folder;
  engine::LogCapture log;
  ServicesSettings defaults;
  // Differs from the built-in empty folder, so "/data" in a result can only come from the defaults
  // passed in.
  defaults.recordFolder = "/data";
  const ServicesSettings missing = LoadServicesSettings(folder / "absent.json", defaults);
  EXPECT_EQ(missing.recordFolder, "/data");
  EXPECT_TRUE(log.Errors().empty()) << "a missing file is no error";

  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before it is read. The number 3 stands where a name is expected and gives the one error
  // counted below, while the two paths of the same file are still taken.
  std::ofstream(folder / "services.json")
      << R"({"attribution": {"fixture": "conversion.json"}, "online": {"rivals": "rivals.json"}, "network": {"reachability": 3}})";
  const ServicesSettings loaded = LoadServicesSettings(folder / "services.json", defaults);
  EXPECT_EQ(loaded.recordFolder, "/data");
  EXPECT_EQ(loaded.attribution.fixtureFile, folder / "conversion.json");
  EXPECT_EQ(loaded.online.rivalsFile, folder / "rivals.json");
  EXPECT_EQ(log.Errors().size(), 1u);

  std::ofstream(folder / "bad.json") << "not json";
  EXPECT_EQ(LoadServicesSettings(folder / "bad.json", defaults).recordFolder, "/data");
  EXPECT_EQ(log.Errors().size(), 2u);
}

}  // namespace
}  // namespace services
