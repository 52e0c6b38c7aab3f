/*
 * Checks the stored form of a record, the reading of bad records and the refusal to work without a
 * key. The fixture installs settings with a known key and gives each test in-memory preferences
 * and a log capture, so the tests can compare stored texts and count errors.
 */
#include "publisher/storage/scrambled_records.h"

#include <gmock/gmock.h>

#include <string>

#include "platform/engine/log/log.h"
#include "platform/engine/prefs/prefs.h"
#include "platform/engine/testing/memory_prefs_scope.h"
#include "publisher/settings/korvid_custom_settings.h"
#include "publisher/storage/xor_encryption.h"

namespace publisher {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class ScrambledRecordsTest : public ::testing::Test {
 protected:
  ScrambledRecordsTest() {
    KorvidCustomSettings settings;
    settings.recordScramblingKey = "abcd";
    KorvidCustomSettings::Use(settings);
  }
  // The settings are process-wide, so they are dropped here to keep this key out of later tests.
  ~ScrambledRecordsTest() override { KorvidCustomSettings::Reset(); }

  engine::testing::MemoryPrefsScope m_prefs;
  engine::LogCapture m_log;
};

TEST_F(ScrambledRecordsTest, ARecordIsStoredScrambledAndReadBack) {
  const Ferrule::Json record = {{"monetizationNetworks", nullptr}};
  ASSERT_TRUE(ScrambledRecords::Write("afrofdataset", record));
  // The literal pins the stored format, which a round trip alone would not notice changing. It
  // begins with '{' ^ 'a' = 0x1A, '"' ^ 'b' = 0x40 and 'm' ^ 'c' = 0x0E, encoded as "GkAO".
  EXPECT_EQ(engine::Prefs::GetString("afrofdataset"), "GkAOCw8HFw0bAxcNDgwtARUVDBYKEUFeDxcPCBw=");
  EXPECT_EQ(ScrambledRecords::Read("afrofdataset"), record);
}

TEST_F(ScrambledRecordsTest, MissingEmptyAndDamagedRecordsReadAsNoRecord) {
  // Each damaged text fails at a different point: "%%%%" has a valid length but characters outside
  // the alphabet, while the truncated record is good Base64 of a JSON text cut off after 12 bytes.
  const struct {
    const char* name;
    const char* stored;  // null: the key is absent
    bool logged;
  } cases[] = {
      {"absent", nullptr, false},
      {"empty", "", false},
      {"not Base64", "%%%%", true},
      {"Base64 of text that is not JSON", "Dw0XRAsRDAo=", true},  // "not json" scrambled
      {"truncated record", "GkAOCw8HFw0bAxcN", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Prefs::DeleteAll();
    m_log.Clear();
    if (c.stored) engine::Prefs::SetString("playtimedata", c.stored);
    EXPECT_EQ(ScrambledRecords::Read("playtimedata"), std::nullopt);
    if (c.logged) {
      // Asserted, not just expected, because the next lines index the first error.
      ASSERT_EQ(m_log.Errors().size(), 1u);
      EXPECT_THAT(m_log.Errors()[0], HasSubstr("playtimedata"));
      EXPECT_THAT(m_log.Errors()[0], Not(HasSubstr(c.stored))) << "the content is not logged";
    } else {
      EXPECT_TRUE(m_log.Errors().empty());
    }
  }
}

TEST_F(ScrambledRecordsTest, WithoutARecordKeyNothingIsWrittenOrRead) {
  // A readable record is put in place first, so the failed read below can only come from the
  // missing key.
  engine::Prefs::SetString("playtimedata", *XOREncryption::Encrypt("{}", "abcd"));
  KorvidCustomSettings::Use(KorvidCustomSettings{});
  EXPECT_FALSE(ScrambledRecords::Write("afattrdataset2", Ferrule::Json::object()));
  EXPECT_FALSE(engine::Prefs::HasKey("afattrdataset2")) << "never stored in the clear";
  EXPECT_EQ(ScrambledRecords::Read("playtimedata"), std::nullopt);
  // One error from the refused Write and one from the refused Read.
  EXPECT_EQ(m_log.Errors().size(), 2u);
}

}  // namespace
}  // namespace publisher
