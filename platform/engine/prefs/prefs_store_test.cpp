/*
 * Runs one set of store tests over both the memory and the SQLite backend, and a separate test of
 * failing saves over the memory backend alone. The fixture owns the storage, a temporary folder
 * and a shared Disk, while Reopen replaces only the store; what a test reads after Reopen has
 * therefore passed through a Save. Write and ExpectHolds choose the typed setter or getter from a
 * PrefValue, so one table of cases can cover all the types.
 */
#include "platform/engine/prefs/prefs_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "platform/engine/log/log.h"
#include "platform/engine/prefs/memory_prefs_backend.h"
#include "platform/engine/prefs/sqlite_prefs_backend.h"
#include "platform/engine/testing/temp_folder.h"

namespace engine {
namespace {

using namespace std::string_literals;

// The same store behaviour must hold over every backend; Reopen is the next run of the
// program over what the last one saved.
struct BackendCase {
  const char* name;
  // Is offered both kinds of storage and uses the one it needs. Repeated calls must lead to the
  // same storage, or Reopen would start empty.
  std::function<std::unique_ptr<PrefsBackend>(const testing::TempFolder&, const MemoryPrefsBackend::Disk&)> make;
};

const BackendCase kBackends[] = {
    {"Memory", [](const testing::TempFolder&, const MemoryPrefsBackend::Disk& a_disk) {
       // Copies the shared pointer, not the table, so the next store sees what this one committed.
       return std::make_unique<MemoryPrefsBackend>(a_disk);
     }},
    {"Sqlite", [](const testing::TempFolder& a_folder, const MemoryPrefsBackend::Disk&) {
       return std::make_unique<SqlitePrefsBackend>(a_folder / "prefs.sqlite");
     }},
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the case.
void PrintTo(const BackendCase& a_case, std::ostream* o_out) { *o_out << a_case.name; }

class PrefsStoreTest : public ::testing::TestWithParam<BackendCase> {
 protected:
  // Called in the body, when the folder and the disk it passes on have been constructed.
  PrefsStoreTest() { Reopen(); }

  PrefsStore& Reopen() {
    m_store.reset();  // the old run ends (and lets go of its file) before the next begins
    m_store = std::make_unique<PrefsStore>(GetParam().make(m_folder, m_disk));
    return *m_store;
  }
  PrefsStore& store() { return *m_store; }

  LogCapture m_log;
  testing::TempFolder m_folder;
  MemoryPrefsBackend::Disk m_disk = std::make_shared<PrefsTable>();
  // Declared last and so destroyed first: the store lets go of its file while the folder and the
  // log capture still exist.
  std::unique_ptr<PrefsStore> m_store;
};

void Write(PrefsStore& a_store, const std::string& a_key, const PrefValue& a_value) {
  // The branches need if constexpr: the lambda is compiled for each type, and a call such as
  // SetInt with a string would not compile.
  std::visit([&](const auto& a_v) {
    using T = std::decay_t<decltype(a_v)>;
    if constexpr (std::is_same_v<T, int>) {
      a_store.SetInt(a_key, a_v);
    } else if constexpr (std::is_same_v<T, float>) {
      a_store.SetFloat(a_key, a_v);
    } else {
      a_store.SetString(a_key, a_v);
    }
  }, a_value);
}

// Reads a key with the getter of the expected value's type and a default it cannot hold.
void ExpectHolds(const PrefsStore& a_store, const std::string& a_key, const PrefValue& a_expected) {
  std::visit([&](const auto& a_v) {
    using T = std::decay_t<decltype(a_v)>;
    if constexpr (std::is_same_v<T, int>) {
      EXPECT_EQ(a_store.GetInt(a_key, 12345), a_v) << a_key;
    } else if constexpr (std::is_same_v<T, float>) {
      const float read = a_store.GetFloat(a_key, 12345.0f);
      // NaN is unequal even to itself, so EXPECT_EQ would fail on a correct read.
      if (std::isnan(a_v)) {
        EXPECT_TRUE(std::isnan(read)) << a_key;
      } else {
        EXPECT_EQ(read, a_v) << a_key;
      }
    } else {
      EXPECT_EQ(a_store.GetString(a_key, "unset"), a_v) << a_key;
    }
  }, a_expected);
}

TEST_P(PrefsStoreTest, ValuesOfEachTypeSurviveSaveAndReopen) {
  // The cases sit at the edges of each type, where a conversion on the way to storage would show.
  // The s suffix keeps "a\0b" at three characters; a plain literal turned into a string would end
  // at the NUL.
  const std::pair<std::string, PrefValue> cases[] = {
      {"zero", 0},
      {"int min", std::numeric_limits<int>::min()},
      {"int max", std::numeric_limits<int>::max()},
      {"float", -3.25f},
      {"float tiny", std::numeric_limits<float>::denorm_min()},
      {"float max", std::numeric_limits<float>::max()},
      {"float infinite", -std::numeric_limits<float>::infinity()},
      {"float nan", std::numeric_limits<float>::quiet_NaN()},
      {"string empty", ""s},
      {"string utf8", "Größe – 等级 ✓"s},
      {"string with nul", "a\0b"s},
      {"", "the empty key"s},
  };
  for (const auto& [key, value] : cases) Write(store(), key, value);
  // Checks the store's own values first, so a failure after Reopen points to saving or loading.
  for (const auto& [key, value] : cases) ExpectHolds(store(), key, value);  // before any save
  ASSERT_TRUE(store().Save());
  Reopen();
  for (const auto& [key, value] : cases) ExpectHolds(store(), key, value);
  EXPECT_THAT(m_log.Errors(), ::testing::IsEmpty());
}

TEST_P(PrefsStoreTest, GetterOfAnotherTypeOrMissingKeyGivesItsDefault) {
  store().SetInt("int", 7);
  store().SetFloat("float", 1.5f);
  store().SetString("string", "text");
  ASSERT_TRUE(store().Save());
  Reopen();
  // Each stored key is read with the two getters that do not match it, and the missing key with
  // all three. Coming after Reopen, this also shows that the backend gives the types back: 7 stays
  // an int and is not readable as a float.
  for (const char* key : {"int", "float", "string", "missing"}) {
    const std::string k = key;
    if (k != "int") {
      EXPECT_EQ(store().GetInt(k, -9), -9) << k;
    }
    if (k != "float") {
      EXPECT_EQ(store().GetFloat(k, -9.5f), -9.5f) << k;
    }
    if (k != "string") {
      EXPECT_EQ(store().GetString(k, "fallback"), "fallback") << k;
    }
    EXPECT_EQ(store().HasKey(k), k != "missing") << k;
  }
  EXPECT_EQ(store().GetInt("missing"), 0);
  EXPECT_EQ(store().GetString("missing"), "");
}

TEST_P(PrefsStoreTest, WritingAnotherTypeReplacesTheValue) {
  store().SetInt("k", 1);
  // Saving in between makes the second save replace a stored value instead of adding a new one.
  ASSERT_TRUE(store().Save());
  store().SetString("k", "now text");
  ASSERT_TRUE(store().Save());
  Reopen();
  EXPECT_EQ(store().GetString("k"), "now text");
  EXPECT_EQ(store().GetInt("k", -1), -1);
}

TEST_P(PrefsStoreTest, OnlySavedChangesReachTheNextRun) {
  store().SetInt("saved", 1);
  store().SetInt("deleted later", 2);
  ASSERT_TRUE(store().Save());
  // From here on there is one unsaved change of each kind: a new key, an overwritten value and a
  // delete. Reopen must drop all three.
  store().SetInt("unsaved", 3);
  store().SetInt("saved", 100);
  store().DeleteKey("deleted later");
  EXPECT_TRUE(store().HasUnsavedChanges());
  Reopen();
  EXPECT_EQ(store().GetInt("saved"), 1);
  EXPECT_TRUE(store().HasKey("deleted later"));
  EXPECT_FALSE(store().HasKey("unsaved"));
}

TEST_P(PrefsStoreTest, DeletesAreSeenAtOnceAndSaved) {
  store().SetInt("a", 1);
  store().SetInt("b", 2);
  store().SetString("c", "3");
  ASSERT_TRUE(store().Save());

  store().DeleteKey("a");
  // Deleting an unknown key has no effect and must not disturb the delete queued just before it.
  store().DeleteKey("never there");
  EXPECT_FALSE(store().HasKey("a"));
  EXPECT_EQ(store().GetInt("a", -1), -1);
  ASSERT_TRUE(store().Save());
  // The getters above saw the delete in memory; reopening shows that it reached the backend, and
  // that its neighbour was left alone.
  Reopen();
  EXPECT_FALSE(store().HasKey("a"));
  EXPECT_TRUE(store().HasKey("b"));

  // Writes after a DeleteAll survive it; a key written and deleted after it does not.
  store().DeleteAll();
  EXPECT_FALSE(store().HasKey("b"));
  store().SetInt("after", 4);
  store().SetInt("gone", 5);
  // After DeleteAll this only takes the unsaved write out of the batch, as the wipe already covers
  // whatever was stored.
  store().DeleteKey("gone");
  ASSERT_TRUE(store().Save());
  Reopen();
  EXPECT_FALSE(store().HasKey("b"));
  EXPECT_FALSE(store().HasKey("c"));
  EXPECT_FALSE(store().HasKey("gone"));
  EXPECT_EQ(store().GetInt("after"), 4);
}

TEST_P(PrefsStoreTest, KeysAndValuesThatLookLikeSqlAreStoredVerbatim) {
  const std::string texts[] = {
      "'; DROP TABLE prefs; --",
      "x' OR '1'='1",
      "Robert\"); DELETE FROM prefs WHERE (\"1\"=\"1",
      "?1 ?2 :key @value $v",
      "100% _under_ \\back\\slash",
      "line\nbreak\ttab",
  };
  // An ordinary entry that would be lost or altered if one of the texts ran as a statement.
  store().SetInt("bystander", 42);
  // Each text serves as key and as value, so both bound parameters are covered.
  for (const std::string& text : texts) store().SetString(text, text);
  ASSERT_TRUE(store().Save());
  Reopen();
  for (const std::string& text : texts) EXPECT_EQ(store().GetString(text, "missing"), text);
  EXPECT_EQ(store().GetInt("bystander"), 42);
  // This key would exist if the second text had been cut off at its quote.
  EXPECT_FALSE(store().HasKey("x"));
}

// The names become part of the test names, so GoogleTest needs them unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Backends, PrefsStoreTest, ::testing::ValuesIn(kBackends),
                         [](const auto& a_info) { return std::string(a_info.param.name); });

TEST(PrefsStoreFailureTest, FailedSaveKeepsChangesForTheNextSave) {
  LogCapture log;
  auto disk = std::make_shared<PrefsTable>();
  auto backend = std::make_unique<MemoryPrefsBackend>(disk);
  // The store takes ownership below; this pointer stays usable for as long as the store lives.
  MemoryPrefsBackend* raw = backend.get();
  PrefsStore store(std::move(backend));
  store.SetInt("a", 1);
  // Drops the unsaved "a", so the batch is a wipe followed by "b" alone.
  store.DeleteAll();
  store.SetInt("b", 2);

  raw->SetFailing(true);
  EXPECT_FALSE(store.Save());
  EXPECT_THAT(log.Errors(), ::testing::ElementsAre("Preferences were not saved: the in-memory store is set to fail"));
  // The refused batch left no part behind; "b" would be here if it had been applied halfway.
  EXPECT_TRUE(disk->empty());
  EXPECT_TRUE(store.HasUnsavedChanges());

  raw->SetFailing(false);
  EXPECT_TRUE(store.Save());
  // The second Save writes the kept batch without any value being set again.
  EXPECT_EQ(*disk, (PrefsTable{{"b", 2}}));
  EXPECT_FALSE(store.HasUnsavedChanges());
}

}  // namespace
}  // namespace engine
