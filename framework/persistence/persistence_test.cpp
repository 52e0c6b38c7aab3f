/*
 * Checks the persistence layer through its stored results: what a save writes, what a later read
 * returns, and what is logged or kept aside when a record cannot be read. Most tests save through
 * Persistence, call Restart so that only committed values remain, and read again; others plant raw
 * text through Prefs to imitate old or damaged data. The fixture supplies a known install
 * identifier, so a test can build the cipher key itself and decode the stored text independently
 * of Persistence.
 */
#include "framework/persistence/persistence.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "framework/bignum/big_num_json.h"
#include "framework/bignum/big_num_store.h"
#include "framework/items/item_json.h"
#include "framework/persistence/cipher_key_settings.h"
#include "framework/persistence/save_keys.h"
#include "framework/persistence/xor_encryption.h"
#include "framework/testing/stored_values_scope.h"
#include "platform/engine/log/log.h"
#include "platform/engine/prefs/prefs.h"

namespace Ferrule {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using engine::Prefs;

// Forty digits are far more than a 64-bit integer or a double holds exactly, so a save that passed
// through either would return different digits.
constexpr std::string_view kFortyDigits = "1234567890123456789012345678901234567890";

class PersistenceTest : public ::testing::Test {
 protected:
  // The identifier comes first and the fixed piece second. The order matters, because scrambling
  // starts at the key's first byte: swapped parts would decode none of the stored records as
  // expected.
  std::string CipherKey() const { return std::string(testing::StoredValuesScope::kInstallId) + std::string(kCipherKeyPiece); }

  // Declared before m_log, so it is built first and destroyed last.
  testing::StoredValuesScope m_stored;
  engine::LogCapture m_log;
};

// Covers a number, text with characters of several UTF-8 bytes, a record and a store of big
// numbers, because they take different branches of the JSON conversion.
TEST_F(PersistenceTest, RecordsComeBackInTheNextRun) {
  const std::string text = "Grüße aus Köln, 北京 🎲";
  BigNumStore store;
  store.Add(BigNum("SOFT", mpz_class(std::string(kFortyDigits))));
  store.Add(BigNum("HARD", mpz_class(7)));

  EXPECT_TRUE(Persistence::SaveEncrypted("SCORE", 5));
  EXPECT_TRUE(Persistence::SaveEncrypted("NAME", text));
  EXPECT_TRUE(Persistence::SaveEncrypted("ITEM", Item("CURRENCY", "SOFT", 12, 99)));
  EXPECT_TRUE(Persistence::SaveEncrypted("MAIN_BIGNUM_STORE", store));
  m_stored.Restart();  // nothing but what each save committed survives

  EXPECT_EQ(Persistence::GetEncrypted("SCORE", 0), 5);
  EXPECT_EQ(Persistence::GetEncrypted<std::string>("NAME"), text);
  EXPECT_EQ(Persistence::GetEncrypted<Item>("ITEM"), Item("CURRENCY", "SOFT", 12, 99));
  BigNumStore loaded;
  // ReadEncrypted fills an object the caller already has, while GetEncrypted returns one by value.
  // Its status also tells a loaded store from one that merely stayed empty.
  ASSERT_EQ(Persistence::ReadEncrypted("MAIN_BIGNUM_STORE", loaded), StoredRead::Loaded);
  // Stops the test here if the entry is missing, since the next line dereferences the pointer.
  ASSERT_NE(loaded.Find("SOFT"), nullptr);
  EXPECT_EQ(loaded.Find("SOFT")->amount.get_str(), kFortyDigits);
  EXPECT_EQ(loaded.Find("HARD")->amount, 7);
  EXPECT_THAT(m_log.Entries(), IsEmpty());
}

// Pins the exact stored form. A change to the key order, the JSON layout or the Base64 text would
// still pass a save-and-load test, yet would make records of existing installs unreadable.
TEST_F(PersistenceTest, StoredTextIsTheScrambledBase64OfCompactJson) {
  Persistence::SaveEncrypted("SCORE", 5);
  // "5" (0x35) XOR the key's first character '3' (0x33) is the single byte 0x06.
  EXPECT_EQ(m_stored.DiskString("SCORE_cr"), "Bg==");
  // The record lives under its name plus "_cr"; the bare name is left to values in the older plain
  // form.
  EXPECT_FALSE(Prefs::HasKey("SCORE"));

  // Longer than the 47-character key, so the key starts over from its first byte.
  const std::string text = "Grüße aus Köln, 北京 and 🎲: longer than the whole key";
  Persistence::SaveEncrypted("NAME", text);
  EXPECT_EQ(m_stored.DiskString("NAME_cr"),
            "ESFAooWgrgANVBdERGb301QIAUHV76HJ3pVCVQtWRseu74EPUVs9GFUpH3hNHCNdRkYJXENGDUJZBxcPSE1H");
  // The decoded text includes the quotation marks, because the stored value is a JSON string and
  // not the bare text.
  EXPECT_EQ(XOREncryption::Decrypt(m_stored.DiskString("NAME_cr"), CipherKey()), "\"" + text + "\"");

  Persistence::SaveEncrypted("ITEM", Item("CURRENCY", "SOFT", 12));
  EXPECT_EQ(XOREncryption::Decrypt(m_stored.DiskString("ITEM_cr"), CipherKey()),
            R"({"type":"CURRENCY","id":"SOFT","amount":12,"max":0,"TypeIDPair":"CURRENCY_SOFT"})");
}

// The older form is plain JSON under the bare record name. This one also lacks "max" and
// "TypeIDPair", and must still equal an Item built without a maximum.
TEST_F(PersistenceTest, LegacyPlainValueIsReadFirstAndDeletedByTheNextSave) {
  Prefs::SetString("ITEM", R"({"type":"CURRENCY","id":"HARD","amount":3})");
  Prefs::Save();

  EXPECT_EQ(Persistence::GetEncrypted<Item>("ITEM"), Item("CURRENCY", "HARD", 3));
  EXPECT_TRUE(Prefs::HasKey("ITEM")) << "reading alone changes nothing";

  // The amount changes from 3 to 4, so the last check can tell the newly saved record from a
  // leftover plain one, which would be read first and give 3.
  Persistence::SaveEncrypted("ITEM", Item("CURRENCY", "HARD", 4));
  // After the restart, the missing plain key shows that its deletion was committed along with the
  // new record.
  m_stored.Restart();
  EXPECT_FALSE(Prefs::HasKey("ITEM"));
  EXPECT_FALSE(m_stored.DiskString("ITEM_cr").empty());
  EXPECT_EQ(Persistence::GetEncrypted<Item>("ITEM"), Item("CURRENCY", "HARD", 4));
}

// A record that was never written is a normal case, as on a first run: the target keeps its 7,
// nothing is logged and no "_unreadable" copy appears.
TEST_F(PersistenceTest, MissingRecordGivesTheDefaultSilently) {
  EXPECT_EQ(Persistence::GetEncrypted("NEVER_WRITTEN", 42), 42);
  int value = 7;
  EXPECT_EQ(Persistence::ReadEncrypted("NEVER_WRITTEN", value), StoredRead::Missing);
  EXPECT_EQ(value, 7);
  EXPECT_THAT(m_log.Entries(), IsEmpty());
  EXPECT_FALSE(Prefs::HasKey("NEVER_WRITTEN_unreadable"));
}

// Every way a stored record can turn unreadable: the default comes back, an error names the
// record, and the stored text is kept aside where the next save cannot reach it.
TEST_F(PersistenceTest, UnreadableRecordIsLoggedAndKeptThroughTheNextSave) {
  // Each row fails at a different stage: Base64 decoding, parsing, or conversion to int. In the
  // second row "17" would be a valid int, so only the wrong key spoils it. In the fourth the
  // closing parenthesis belongs to the raw string's delimiter, so the JSON is "[1,2" without its
  // bracket.
  const struct {
    const char* label;
    std::string stored;  // under PLAYER_cr
    const char* reason;
  } cases[] = {
      {"not Base64", "%%not base64%%", "not Base64"},
      {"install key changed", XOREncryption::Encrypt("17", "another install's key"), "at byte"},
      {"another type", XOREncryption::Encrypt(R"("seventeen")", CipherKey()), "expected an integer"},
      {"cut JSON", XOREncryption::Encrypt(R"([1,2)", CipherKey()), "at byte"},
      {"empty text", "", "empty"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Removes the copies kept by the previous row, which could otherwise satisfy or upset the
    // checks of this one.
    Prefs::DeleteAll();
    // DeleteAll also removed the install identifier. Without putting it back, a new one would be
    // made and the rows scrambled with CipherKey() would fail for the wrong reason.
    Prefs::SetString(Constants::SaveKeys::USER_KEY, testing::StoredValuesScope::kInstallId);
    Prefs::SetString("PLAYER_cr", c.stored);
    Prefs::Save();
    m_log.Clear();

    int value = -1;
    EXPECT_EQ(Persistence::ReadEncrypted("PLAYER", value), StoredRead::Unreadable);
    // The target still holds its starting -1, so a failed read has not written a partial or zero
    // value into it.
    EXPECT_EQ(value, -1);
    EXPECT_EQ(Persistence::GetEncrypted("PLAYER", 100), 100);
    // The two reads above log one error each. The count is asserted because the next lines index
    // into the list.
    ASSERT_EQ(m_log.Errors().size(), 2u);
    EXPECT_THAT(m_log.Errors()[0], HasSubstr("\"PLAYER\""));
    EXPECT_THAT(m_log.Errors()[0], HasSubstr(c.reason));
    EXPECT_THAT(m_log.Errors()[0], HasSubstr("kept under \"PLAYER_unreadable\""));

    // This save overwrites PLAYER_cr, so from here on the damaged text exists only in the copy
    // kept aside.
    Persistence::SaveEncrypted("PLAYER", 100);  // the game goes on from its defaults
    m_stored.Restart();
    EXPECT_EQ(Persistence::GetEncrypted("PLAYER", 0), 100);
    EXPECT_EQ(m_stored.DiskString("PLAYER_unreadable"), c.stored);
    // Both reads met the same damaged text, and the second must recognise the copy already kept
    // instead of using up another place.
    EXPECT_FALSE(Prefs::HasKey("PLAYER_unreadable_2")) << "the same text is kept once";
  }
}

// A flag is stored as the number 1 or 0, not as a JSON boolean. So "2" and "true", though valid
// JSON, count as unreadable: they read as false, log one error and are kept aside.
TEST_F(PersistenceTest, AFlagReadsOnlyOneOrZeroAndKeepsAnythingElseAside) {
  const struct {
    const char* stored;  // JSON of the record
    bool on;
    bool kept;
  } cases[] = {{"1", true, false}, {"0", false, false}, {"-1", false, true}, {"2", false, true}, {"true", false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    // Without this, the copy kept for "-1" would still be there for "2" and "true", and their
    // check would pass even if they kept nothing themselves.
    Prefs::DeleteKey("FLAG_unreadable");
    Prefs::SetString("FLAG_cr", XOREncryption::Encrypt(c.stored, CipherKey()));
    m_log.Clear();
    EXPECT_EQ(Persistence::GetEncryptedFlag("FLAG"), c.on);
    EXPECT_EQ(Prefs::HasKey("FLAG_unreadable"), c.kept);
    EXPECT_EQ(m_log.Errors().size(), c.kept ? 1u : 0u);
  }
  EXPECT_FALSE(Persistence::GetEncryptedFlag("NEVER_WRITTEN"));
  Persistence::SaveEncryptedFlag("FLAG", true);
  m_stored.Restart();
  EXPECT_TRUE(Persistence::GetEncryptedFlag("FLAG"));
}

// Five different damaged texts arrive one after another. The first four fill PLAYER_unreadable and
// the suffixes _2 to _4; the fifth finds no place, so it is not copied and the error warns that
// the next save will replace it.
TEST_F(PersistenceTest, EachDifferentUnreadableTextIsKeptUpToALimit) {
  for (int run = 1; run <= 5; ++run) {
    // Prefs::Save is not called in this loop, so the copies found on disk below were committed by
    // the reads themselves.
    Prefs::SetString("PLAYER_cr", "broken text " + std::to_string(run) + "=");
    Persistence::GetEncrypted("PLAYER", 0);
  }
  EXPECT_EQ(m_stored.DiskString("PLAYER_unreadable"), "broken text 1=");
  EXPECT_EQ(m_stored.DiskString("PLAYER_unreadable_2"), "broken text 2=");
  EXPECT_EQ(m_stored.DiskString("PLAYER_unreadable_4"), "broken text 4=");
  EXPECT_FALSE(Prefs::HasKey("PLAYER_unreadable_5"));
  EXPECT_THAT(m_log.Errors().back(), HasSubstr("will be replaced by the record's next save"));
}

// The plain value is tried first. When it is damaged it is kept aside and reported, and the read
// falls back to the scrambled record, so the caller still gets the amount 8 and not a default.
TEST_F(PersistenceTest, UnreadableLegacyValueGivesWayToTheScrambledOne) {
  Persistence::SaveEncrypted("ITEM", Item("CURRENCY", "SOFT", 8));
  // Written after the save on purpose, since a save deletes the plain key.
  Prefs::SetString("ITEM", "{broken");
  Prefs::Save();

  EXPECT_EQ(Persistence::GetEncrypted<Item>("ITEM"), Item("CURRENCY", "SOFT", 8));
  EXPECT_EQ(m_stored.DiskString("ITEM_unreadable"), "{broken");
  ASSERT_EQ(m_log.Errors().size(), 1u);
  EXPECT_THAT(m_log.Errors()[0], HasSubstr("its plain form"));

  // With nothing scrambled behind it, the default comes back.
  Prefs::SetString("OTHER", "{broken");
  int value = 3;
  EXPECT_EQ(Persistence::ReadEncrypted("OTHER", value), StoredRead::Unreadable);
  EXPECT_EQ(value, 3);
}

// Outside a batch a save reaches the disk at once. Inside one, the commit waits until the
// outermost SaveBatch is destroyed, so A stays 1 on disk while its new value 2 is pending.
TEST_F(PersistenceTest, EverySaveIsCommittedAndABatchCommitsOnceAtItsEnd) {
  Persistence::SaveEncrypted("A", 1);
  EXPECT_EQ(m_stored.DiskString("A_cr"), XOREncryption::Encrypt("1", CipherKey()));
  {
    Persistence::SaveBatch batch;
    Persistence::SaveEncrypted("A", 2);
    {
      Persistence::SaveBatch inner;
      Persistence::SaveEncrypted("B", 3);
    }
    // The inner batch has already ended here, yet neither A's new value nor B has been committed.
    EXPECT_EQ(m_stored.DiskString("A_cr"), XOREncryption::Encrypt("1", CipherKey()));
    EXPECT_TRUE(m_stored.DiskString("B_cr").empty()) << "an inner batch leaves the commit to the outer one";
  }
  m_stored.Restart();
  EXPECT_EQ(Persistence::GetEncrypted("A", 0), 2);
  EXPECT_EQ(Persistence::GetEncrypted("B", 0), 3);
}

// Does not use the fixture, whose stored values already contain an install identifier; this test
// needs a start without one.
TEST(PersistenceInstallKeyTest, IsMadeOnFirstUseAndKeptForLaterRuns) {
  testing::StoredValuesScope stored(/*a_withInstallId=*/false);
  engine::LogCapture log;
  EXPECT_FALSE(Prefs::HasKey(Constants::SaveKeys::USER_KEY));

  Persistence::SaveEncrypted("SCORE", 77);
  const std::string id = stored.DiskString(Constants::SaveKeys::USER_KEY);
  // The identifier must be lowercase hexadecimal in groups of 8, 4, 4, 4 and 12 digits. Its text
  // forms part of the key, so even a change of letter case would make older records unreadable.
  EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"))) << id;
  EXPECT_EQ(XOREncryption::Decrypt(stored.DiskString("SCORE_cr"), id + std::string(kCipherKeyPiece)), "77");

  stored.Restart();
  EXPECT_EQ(Persistence::GetEncrypted("SCORE", 0), 77);
  EXPECT_EQ(stored.DiskString(Constants::SaveKeys::USER_KEY), id);

  // A lost identifier makes the record unreadable: a new one is made, the old text kept.
  Prefs::DeleteKey(Constants::SaveKeys::USER_KEY);
  // This read makes a new identifier, and with it another key, so the stored 77 no longer decodes
  // and the default 0 is returned.
  EXPECT_EQ(Persistence::GetEncrypted("SCORE", 0), 0);
  EXPECT_NE(stored.DiskString(Constants::SaveKeys::USER_KEY), id);
  EXPECT_FALSE(stored.DiskString("SCORE_unreadable").empty());
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("\"SCORE\"")));
}

// Every value set below differs from its default, so a setting that was not committed would show
// up after the restart.
TEST_F(PersistenceTest, PlainSettingsHaveTheirDefaultsAndAreCommitted) {
  EXPECT_EQ(Persistence::ELang(), 0);
  EXPECT_EQ(Persistence::Vibration(), 0);
  EXPECT_EQ(Persistence::Sounds(), 1);
  EXPECT_EQ(Persistence::BGMusic(), 1);

  Persistence::SetELang(3);
  Persistence::SetVibration(1);
  Persistence::SetSounds(0);
  Persistence::SetBGMusic(0);
  m_stored.Restart();
  EXPECT_EQ(Persistence::ELang(), 3);
  EXPECT_EQ(Persistence::Vibration(), 1);
  EXPECT_EQ(Persistence::Sounds(), 0);
  EXPECT_EQ(Persistence::BGMusic(), 0);
  // Uses the literal key texts instead of the constants, so that renaming a stored key makes the
  // test fail.
  EXPECT_EQ(Prefs::GetInt("LANG"), 3);
  EXPECT_EQ(Prefs::GetInt("SFXOnOff"), 0);
}

}  // namespace
}  // namespace Ferrule
