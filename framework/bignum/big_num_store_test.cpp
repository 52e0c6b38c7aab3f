/*
 * Drives the store through its public calls and checks three things together: the returned flag,
 * the stored amount and the events raised. The fixture subscribes to both events and appends what
 * each one delivers to a single list, so the order between them can be checked too. The JSON tests
 * use stores of their own and compare whole texts, or check that a rejected text leaves the
 * earlier balances in place.
 */
#include "framework/bignum/big_num_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/bignum/big_num_json.h"
#include "framework/json/json_text.h"
#include "platform/engine/log/log.h"

namespace Ferrule {
namespace {

// The amounts are copied while the event runs, since later changes alter the stored number. The
// two pointers serve for comparing identity; deltaObject must not be dereferenced later, as it may
// point to a temporary that ended with the call.
struct Change {
  std::string event;
  const BigNum* current;
  const BigNum* deltaObject;
  mpz_class stored;
  mpz_class delta;
  std::int32_t note = 0;
};

class BigNumStoreTest : public ::testing::Test {
 protected:
  BigNumStoreTest() {
    m_store.e_onBigNumChange.Add(this, 1, [this](BigNum& a_current, const BigNum& a_delta) {
      m_changes.push_back({"plain", &a_current, &a_delta, a_current.amount, a_delta.amount});
    });
    m_store.e_onBigNumChangeWithNote.Add(this, 1, [this](BigNum& a_current, const BigNum& a_delta, std::int32_t a_note) {
      m_changes.push_back({"noted", &a_current, &a_delta, a_current.amount, a_delta.amount, a_note});
    });
  }

  // Clears the list afterwards, so a test counts just the events of its own calls.
  void Seed(const BigNum& a_num) {
    m_store.Add(a_num);
    m_changes.clear();
  }

  BigNumStore m_store;
  std::vector<Change> m_changes;
  engine::LogCapture m_log;
};

TEST_F(BigNumStoreTest, GetOfAnUnknownIdStoresNothing) {
  const BigNum fresh = m_store.Get("SOFT");
  // Equality covers the id as well as the amount, so the zero number must carry the requested id.
  EXPECT_EQ(fresh, BigNum("SOFT", 0));
  EXPECT_EQ(m_store.Find("SOFT"), nullptr);
  EXPECT_EQ(m_store.Data(), nullptr);
  Seed(BigNum("SOFT", 3));
  EXPECT_EQ(m_store.Get("SOFT").amount, 3);
  EXPECT_EQ(m_store.Find(""), nullptr);
}

TEST_F(BigNumStoreTest, AddStoresACopyAndReportsTheCallersNumber) {
  BigNum argument("SOFT", 12);
  EXPECT_TRUE(m_store.Add(argument));
  BigNum* stored = m_store.Find("SOFT");
  ASSERT_NE(stored, nullptr);
  // Changing the caller's number after the add shows that the store holds its own copy.
  argument.amount = 1000;
  EXPECT_EQ(stored->amount, 12);
  ASSERT_EQ(m_changes.size(), 1u);
  EXPECT_EQ(m_changes[0].current, stored);
  EXPECT_EQ(m_changes[0].deltaObject, &argument);

  EXPECT_TRUE(m_store.Add(BigNum("SOFT", -20)));
  EXPECT_EQ(stored->amount, -8) << "a negative add lowers the amount";
  // A thousand new ids make the hash table grow. The map owns its numbers through unique_ptr, so
  // growth moves no BigNum and the earlier pointer still matches.
  for (int i = 0; i < 1000; ++i) m_store.Add(BigNum("N" + std::to_string(i), i));
  EXPECT_EQ(m_store.Find("SOFT"), stored) << "entries keep their address";
}

TEST_F(BigNumStoreTest, AddWithoutIdFailsSilently) {
  EXPECT_FALSE(m_store.Add(BigNum("", 5)));
  EXPECT_FALSE(m_store.AddWithNote(BigNum("", 5), 3));
  EXPECT_TRUE(m_changes.empty());
  EXPECT_TRUE(m_log.Entries().empty());
}

// With seeded false nothing is added beforehand and stored is ignored; left is then the zero that
// Get reports for an unknown id.
struct RemoveCase {
  const char* label;
  bool seeded;
  mpz_class stored;
  mpz_class remove;
  bool result;
  mpz_class left;
};

class BigNumStoreRemoveTest : public BigNumStoreTest, public ::testing::WithParamInterface<RemoveCase> {};

TEST_P(BigNumStoreRemoveTest, TakesAllOrNothingAndLeavesTheCallersNumber) {
  const RemoveCase& c = GetParam();
  if (c.seeded) Seed(BigNum("SOFT", c.stored));
  const BigNum price("SOFT", c.remove);
  EXPECT_EQ(m_store.Remove(price), c.result);
  EXPECT_EQ(price.amount, c.remove) << "the caller's number is not negated";
  EXPECT_EQ(m_store.Get("SOFT").amount, c.left);
  if (c.result) {
    ASSERT_EQ(m_changes.size(), 1u);
    EXPECT_EQ(m_changes[0].delta, -c.remove);
    // The removal reports a negated local copy, so its address must differ from the caller's
    // number, unlike for an add.
    EXPECT_NE(m_changes[0].deltaObject, &price);
    EXPECT_EQ(m_changes[0].stored, c.left);
    EXPECT_NE(m_store.Find("SOFT"), nullptr) << "entries stay, also at 0";
  } else {
    EXPECT_TRUE(m_changes.empty());
  }
}

// Removing 0 succeeds for a stored id and still raises the event, but fails for an id that was
// never stored. The last row borrows through every digit: 10^40 - 1 is forty nines.
INSTANTIATE_TEST_SUITE_P(
    Cases, BigNumStoreRemoveTest,
    ::testing::Values(RemoveCase{"part", true, 12, 5, true, 7}, RemoveCase{"too_much", true, 7, 8, false, 7},
                      RemoveCase{"whole_amount_stays_at_zero", true, 7, 7, true, 0},
                      RemoveCase{"zero", true, 7, 0, true, 7}, RemoveCase{"not_stored", false, 0, 0, false, 0},
                      // Taking away a negative amount would add to the balance.
                      RemoveCase{"negative_amount", true, 7, -3, false, 7},
                      RemoveCase{"forty_digits", true, mpz_class("1" + std::string(40, '0')), 1,
                                 true, mpz_class(std::string(40, '9'))}),
    [](const auto& a_info) { return a_info.param.label; });

// Being stored counts as well as the amount: an unknown id fails even when asked for 0.
TEST_F(BigNumStoreTest, HasComparesWithTheStoredAmount) {
  EXPECT_FALSE(m_store.Has(BigNum("SOFT", 0))) << "no map";
  Seed(BigNum("SOFT", 0));
  EXPECT_TRUE(m_store.Has(BigNum("SOFT", 0)));
  EXPECT_FALSE(m_store.Has(BigNum("SOFT", 1)));
  EXPECT_FALSE(m_store.Has(BigNum("HARD", 0)));
  EXPECT_FALSE(m_store.Has(BigNum("", 0)));
}

TEST_F(BigNumStoreTest, NotedVariantsRaiseThePlainEventFirst) {
  EXPECT_TRUE(m_store.AddWithNote(BigNum("SOFT", 10), 7));
  EXPECT_TRUE(m_store.RemoveWithNote(BigNum("SOFT", 4), 8));
  EXPECT_FALSE(m_store.RemoveWithNote(BigNum("SOFT", 100), 9));
  // Two events for the add, two for the removal and none for the refused removal; the balance goes
  // from 0 to 10 to 6.
  ASSERT_EQ(m_changes.size(), 4u);
  EXPECT_EQ(m_changes[0].event, "plain");
  EXPECT_EQ(m_changes[1].event, "noted");
  EXPECT_EQ(m_changes[1].note, 7);
  EXPECT_EQ(m_changes[1].delta, 10);
  EXPECT_EQ(m_changes[2].event, "plain");
  EXPECT_EQ(m_changes[3].event, "noted");
  EXPECT_EQ(m_changes[3].note, 8);
  EXPECT_EQ(m_changes[3].delta, -4);
  EXPECT_EQ(m_changes[3].stored, 6);
  EXPECT_TRUE(m_store.Add(BigNum("SOFT", 1)));
  EXPECT_EQ(m_changes.back().event, "plain") << "the plain add raises no noted event";
}

// Here the argument and the stored number are one object, so the change alters the argument too.
// The add must report 9, not the doubled 18, and the removal must report -18, not 0.
TEST_F(BigNumStoreTest, StoredNumberPassedToItsOwnStore) {
  Seed(BigNum("XP", 9));
  BigNum* stored = m_store.Find("XP");
  EXPECT_TRUE(m_store.Add(*stored));
  EXPECT_EQ(stored->amount, 18);
  EXPECT_EQ(m_changes.back().delta, 9) << "the delta shows what was added";
  EXPECT_TRUE(m_store.Remove(*stored));
  EXPECT_EQ(stored->amount, 0);
  EXPECT_EQ(m_changes.back().delta, -18) << "the delta shows what was taken";
}

TEST(BigNumStoreJsonTest, FortyDigitStoreRoundTripsByteForByte) {
  EXPECT_EQ(ToJsonText(BigNumStore()), R"({"data":null})");
  const std::string text =
      R"({"data":{"PARTS":{"id":"PARTS","amount":12},"SOFT":{"id":"SOFT","amount":1234567890123456789012345678901234567890}}})";
  BigNumStore store;
  std::string error;
  ASSERT_TRUE(FromJsonText(text, store, &error)) << error;
  EXPECT_EQ(store.Get("SOFT").amount, mpz_class("1234567890123456789012345678901234567890"));
  EXPECT_EQ(ToJsonText(store), text);

  BigNumStore built;
  built.Add(BigNum("SOFT", mpz_class("1234567890123456789012345678901234567890")));
  // Added after SOFT but written before it, which shows that the order of the text comes from
  // sorting the ids.
  built.Add(BigNum("PARTS", 12));
  EXPECT_EQ(ToJsonText(built), text);
}

TEST(BigNumStoreJsonTest, KeysWinAndBadRecordsChangeNothing) {
  engine::LogCapture log;
  BigNumStore store;
  // Two repairs in one text: the number with id OTHER takes its key SOFT, and the entry with the
  // empty key is dropped, which accounts for the one logged error.
  ASSERT_TRUE(FromJsonText(R"({"data":{"SOFT":{"id":"OTHER","amount":5},"":{"amount":1}}})", store));
  EXPECT_EQ(store.Get("SOFT"), BigNum("SOFT", 5));
  EXPECT_EQ(store.Data()->size(), 1u);
  EXPECT_EQ(log.Errors().size(), 1u);

  // Amounts must be bare, non-negative integer literals, so a quoted number, an exponent and a
  // fraction each fail, as do containers or entries of the wrong kind. The 5 loaded above survives
  // since the store is replaced only after the whole text has been read.
  for (const char* bad : {R"({"data":{"SOFT":{"amount":"5"}}})", R"({"data":{"SOFT":{"amount":1e40}}})",
                          R"({"data":{"SOFT":{"amount":5.0}}})", R"({"data":[]})", R"({"data":{"SOFT":7}})",
                          R"({"data":{"SOFT":{"amount":-1}}})"}) {
    std::string error;
    EXPECT_FALSE(FromJsonText(bad, store, &error)) << bad;
    EXPECT_EQ(store.Get("SOFT").amount, 5) << bad;
  }
}

}  // namespace
}  // namespace Ferrule
