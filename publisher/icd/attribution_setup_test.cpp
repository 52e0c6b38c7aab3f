/*
 * Checks campaign name parsing on its own and then the choice between stored cooldown sets. The
 * parsing tests are tables of names with the expected values and the text reported for them, and
 * need no storage. The priority tests use a fixture that sets a scrambling key and in-memory
 * preferences, then compare both what the calls return and what the record holds afterwards.
 * Reading the record directly matters because a call can return the right set and still have
 * stored the wrong one.
 */
#include "publisher/icd/attribution_setup.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/log/log.h"
#include "platform/engine/prefs/prefs.h"
#include "platform/engine/testing/memory_prefs_scope.h"
#include "publisher/settings/korvid_custom_settings.h"
#include "publisher/storage/scrambled_records.h"

namespace publisher {
namespace {

using ::testing::ElementsAre;

// Mirrors the parsed fields without the source, which the parser leaves at its default.
struct Expected {
  std::int32_t general;
  std::int32_t session;
  std::int32_t between;
  bool tutorial;
};

TEST(CampaignParsingTest, CooldownSetsComeFromTheCampaignName) {
  const struct {
    const char* campaign;
    std::optional<Expected> set;
    const char* campaignText;  // "icd_data" of the report
  } cases[] = {
      {"promo_ICD_120_60_90_ROFS_netA_netB_ROFE", Expected{120, 60, 90, false}, "ICD_120_60_90"},
      {"ICD_1", Expected{1, 30, 30, true}, "ICD_1_30_30"},
      {"ICD_5_x_90", Expected{5, 30, 30, false}, "ICD_5_30_30"},
      {"ICD_5_60", Expected{5, 60, 30, false}, "ICD_5_60_30"},
      {"ICD_+7_8_9", Expected{7, 8, 9, false}, "ICD_7_8_9"},
      {"ICDX_5", std::nullopt, "not_set"},
      {"ICD", std::nullopt, "not_set"},
      {"x_ICD__60", std::nullopt, "not_set"},
      {"", std::nullopt, "not_set"},
      {"summer_sale", std::nullopt, "not_set"},
      // The letters are compared exactly.
      {"promo_icd_120_60_90", std::nullopt, "not_set"},
      // Values that are negative or do not fit 32 bits are rejected.
      {"ICD_-5_60_90", std::nullopt, "not_set"},
      {"ICD_2147483648", std::nullopt, "not_set"},
      {"ICD_99999999999999999999_1_1", std::nullopt, "not_set"},
      {"ICD_2147483647", Expected{2147483647, 30, 30, false}, "ICD_2147483647_30_30"},
      {"ICD_5_-1_90", Expected{5, 30, 30, false}, "ICD_5_30_30"},
      {"ICD_5_60_2147483648", Expected{5, 60, 30, false}, "ICD_5_60_30"},
  };
  for (const auto& c : cases) {
    // Names the failing campaign in the output, since all rows share one test.
    SCOPED_TRACE(c.campaign);
    const std::optional<ICDData> set = AttributionSetup::ParseICDFromCampaign(c.campaign);
    // Stops the test on a mismatch, because the checks below read both optionals.
    ASSERT_EQ(set.has_value(), c.set.has_value());
    if (set) {
      EXPECT_EQ(set->cooldownGeneral, c.set->general);
      EXPECT_EQ(set->cooldownSession, c.set->session);
      EXPECT_EQ(set->cooldownBetween, c.set->between);
      EXPECT_EQ(set->tutorialRequired, c.set->tutorial);
    }
    // Rebuilding the text from the parsed set shows the defaults filled in: "ICD_1" comes back as
    // "ICD_1_30_30".
    EXPECT_EQ(set ? set->GetCampaignString(AttributionSetup::AF_INTER_CD_PREFIX) : std::string("not_set"), c.campaignText);
  }
}

TEST(CampaignParsingTest, ANegativeGeneralValueReportsAnError) {
  engine::LogCapture log;
  // The initialisers follow the field order: general, session, between, tutorial, source.
  const ICDData set{-1, 30, 30, false, ICDSource::REMOTE};
  EXPECT_EQ(set.GetCampaignString("ICD"), "Error");
  EXPECT_THAT(log.Errors(), ElementsAre("Parsing Error! cooldownGeneral = -1, cooldownSession = 30, cooldownBetween = 30,"
                                        "tutorialRequiredFlag = False, icdSource = REMOTE"));
  // A negative session drops the between value as well, so 7 does not appear. Without this,
  // "ICD_5_7" would read back as a session of 7.
  EXPECT_EQ((ICDData{5, -1, 7, false, ICDSource::LOCAL}.GetCampaignString("ICD")), "ICD_5");
}

TEST(CampaignParsingTest, RevenueNetworkListsComeFromBetweenTheTags) {
  const struct {
    const char* campaign;
    std::vector<std::string> networks;
    const char* campaignText;
  } cases[] = {
      {"promo_ICD_120_60_90_ROFS_netA_netB_ROFE", {"netA", "netB"}, "ROFS_netA_netB_ROFE"},
      {"ROFS__netA___ROFE", {"netA"}, "ROFS_netA_ROFE"},
      {"abc_ROFE", {}, "null"},
      {"ROFS_netA", {}, "null"},
      {"ROFE_netA_ROFS", {}, "null"},
      {"ROFSROFE", {}, "null"},
      {"ROFS___ROFE", {}, "null"},
      {"", {}, "null"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.campaign);
    const ROFData data = ROFData::ParseDataFromCampaignName(c.campaign);
    // An absent list and an empty one are treated alike here, so the table needs only {} for both.
    EXPECT_EQ(data.monetizationNetworks.value_or(std::vector<std::string>{}), c.networks);
    EXPECT_EQ(data.GetCampaignString(), c.campaignText);
  }
}

TEST(CampaignParsingTest, AListAllowsOnlyItsNetworksExactlyAndNoListAllowsAll) {
  const ROFData list = ROFData::ParseDataFromCampaignName("ROFS_netA_netB_ROFE");
  EXPECT_TRUE(list.CheckAFRevenueSendConditions("netA"));
  EXPECT_TRUE(list.CheckAFRevenueSendConditions("netB"));
  // Network names are compared with their case, so "neta" is not "netA".
  EXPECT_FALSE(list.CheckAFRevenueSendConditions("neta"));
  EXPECT_FALSE(list.CheckAFRevenueSendConditions("netC"));
  EXPECT_TRUE(ROFData{}.CheckAFRevenueSendConditions("netC"));
  // A present but empty list restricts nothing, just like an absent one.
  EXPECT_TRUE((ROFData{std::vector<std::string>{}}.CheckAFRevenueSendConditions("netC")));
  EXPECT_EQ(list.ToString(), "netA,netB");
  EXPECT_EQ(ROFData{}.ToString(), "ROFData is empty");
}

// The settings are global, so the destructor resets them to keep the test key from reaching other
// tests.
class CooldownPriorityTest : public ::testing::Test {
 protected:
  CooldownPriorityTest() {
    KorvidCustomSettings settings;
    settings.recordScramblingKey = "abcd";
    KorvidCustomSettings::Use(settings);
  }
  ~CooldownPriorityTest() override { KorvidCustomSettings::Reset(); }

  // Decodes the record without going through AttributionSetup, so the stored list is checked
  // independently of the code that picks a winner. A missing record gives an empty list.
  static std::vector<ICDData> Stored() {
    std::optional<Ferrule::Json> json = ScrambledRecords::Read(AttributionSetup::AF_ICD_DATA_SAVEKEY_NEW);
    ICDVariants variants;
    if (json) from_json(*json, variants);
    return variants.datasList;
  }

  engine::testing::MemoryPrefsScope m_prefs;
  engine::LogCapture m_log;
};

TEST_F(CooldownPriorityTest, TheLocalSetIsStoredOnceAndThenTheStoredSetsDecide) {
  const ICDData local{0, 30, 30, false, ICDSource::LOCAL};
  EXPECT_EQ(AttributionSetup::GetPrioritizedICDData(local), local);
  EXPECT_THAT(Stored(), ElementsAre(local));

  // Every value differs from the first local set, so the checks can tell which of the two was
  // used.
  const ICDData laterBuild{10, 20, 40, true, ICDSource::LOCAL};
  EXPECT_EQ(AttributionSetup::GetPrioritizedICDData(laterBuild), local) << "a later build's local set is neither used";
  EXPECT_THAT(Stored(), ElementsAre(local)) << "nor stored";

  EXPECT_EQ(AttributionSetup::GetPrioritizedICDData(std::nullopt), local);
}

TEST_F(CooldownPriorityTest, TheHighestSourceWinsAndEachSourceKeepsOneSet) {
  const ICDData local{0, 30, 30, false, ICDSource::LOCAL};
  AttributionSetup::GetPrioritizedICDData(local);
  // The set says LOCAL but is passed as NON_ORGANIC; the expected list below shows that the
  // argument decides.
  AttributionSetup::ProcessNewICDData(ICDData{120, 60, 90, false, ICDSource::LOCAL}, ICDSource::NON_ORGANIC);
  AttributionSetup setup;
  // The icdSource value 1 is REMOTE, which ranks below the campaign's NON_ORGANIC.
  setup.OnFetchedConfigs(R"({"icd_remote":{"cooldownGeneral":7,"cooldownSession":8,"cooldownBetween":9,"tutorialRequired":false,"icdSource":1}})");
  const ICDData campaign{120, 60, 90, false, ICDSource::NON_ORGANIC};
  const ICDData remote{7, 8, 9, false, ICDSource::REMOTE};
  // The order is that of arrival, not of priority, and ElementsAre checks it.
  EXPECT_THAT(Stored(), ElementsAre(local, campaign, remote));
  EXPECT_EQ(AttributionSetup::GetPrioritizedICDData(local), campaign);

  // A second set from the same source must land in the middle slot rather than at the end.
  AttributionSetup::ProcessNewICDData(ICDData{1, 2, 3, false, ICDSource::LOCAL}, ICDSource::NON_ORGANIC);
  const ICDData secondCampaign{1, 2, 3, false, ICDSource::NON_ORGANIC};
  EXPECT_THAT(Stored(), ElementsAre(local, secondCampaign, remote)) << "the source's set is replaced in its place";
  EXPECT_EQ(AttributionSetup::GetLocalICDData(), local);
}

TEST_F(CooldownPriorityTest, AmongEqualSourcesTheFirstStoredWins) {
  // Written straight to the record because ProcessNewICDData keeps one set per source and could
  // not produce two REMOTE entries.
  ICDVariants variants{{ICDData{1, 1, 1, false, ICDSource::REMOTE}, ICDData{2, 2, 2, false, ICDSource::REMOTE}}};
  Ferrule::Json json;
  to_json(json, variants);
  ScrambledRecords::Write(AttributionSetup::AF_ICD_DATA_SAVEKEY_NEW, json);
  EXPECT_EQ(AttributionSetup::GetPrioritizedICDData(std::nullopt)->cooldownGeneral, 1);
  // Neither entry is LOCAL, so this lookup finds nothing and logs the error expected next.
  EXPECT_EQ(AttributionSetup::GetLocalICDData(), std::nullopt);
  EXPECT_THAT(m_log.Errors(), ElementsAre("Huge Logic Error!"));
}

TEST_F(CooldownPriorityTest, ADamagedRecordOfSetsIsReplacedByTheLocalSet) {
  // Plants text under the record's key that reading is expected to reject with an error.
  engine::Prefs::SetString(AttributionSetup::AF_ICD_DATA_SAVEKEY_NEW, "GkAOCw8HFw0bAxcN");
  const ICDData local{0, 30, 30, false, ICDSource::LOCAL};
  EXPECT_EQ(AttributionSetup::GetPrioritizedICDData(local), local);
  EXPECT_FALSE(m_log.Errors().empty());
  EXPECT_THAT(Stored(), ElementsAre(local));
}

}  // namespace
}  // namespace publisher
