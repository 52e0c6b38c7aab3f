/*
 * Drives ItemStore through its public calls and checks results, stored amounts and what listeners
 * saw. The fixture subscribes a recorder when it is constructed, so a raise appends a Change; Seed
 * adds an item and then wipes that record, leaving just the changes of the call under test. The
 * rules of Add and Remove run as tables of cases, while reentrancy, aliasing and lifetime are
 * written out as single tests. A log capture tells a reported error from a silent refusal.
 */
#include "framework/items/item_store.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/log/log.h"

namespace Ferrule {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// One recorded raise. The item is copied because the stored one may change or be deleted before
// the test looks; the address is for comparison and must not be followed once the entry is gone.
struct Change {
  Item seen;          // the event's item as it was during the event
  const Item* where;  // its address
  std::int32_t delta;
  bool newItem;
  bool stored;  // whether the store still held the entry during the event
};

// The constructor body subscribes after all members exist, which matters because the recorder
// reaches m_store and m_changes through this.
class ItemStoreTest : public ::testing::Test {
 protected:
  ItemStoreTest() { Listen(); }

  void Listen() {
    m_store.e_onItemChange.Add(this, 1, [this](Item& a_item, std::int32_t a_delta, bool a_new) {
      // The address comparison is true only if the listener was given the very object that the
      // store holds at that moment, not a copy or an entry already removed.
      m_changes.push_back({a_item, &a_item, a_delta, a_new, m_store.Get(a_item.type, a_item.id) == &a_item});
    });
  }

  // Adds without recording, to set up a case.
  void Seed(const Item& a_item) {
    m_store.Add(a_item);
    // Wipes the changes of earlier calls as well, but not the log: an error logged while seeding
    // would still count in a later check.
    m_changes.clear();
  }

  ItemStore m_store;
  std::vector<Change> m_changes;
  engine::LogCapture m_log;
};

TEST_F(ItemStoreTest, AddStoresACopyWithAStableAddress) {
  Item argument("STAGE", "COMMON", 5);
  m_store.Add(argument);
  Item* stored = m_store.Get("STAGE", "COMMON");
  ASSERT_NE(stored, nullptr);
  EXPECT_NE(stored, &argument);
  argument.amount = 99;
  EXPECT_EQ(stored->amount, 5) << "the store keeps its own copy";
  ASSERT_EQ(m_changes.size(), 1u);
  EXPECT_EQ(m_changes[0].where, stored) << "listeners get the stored object";
  EXPECT_TRUE(m_changes[0].newItem);

  // Enough ids to make the inner map rehash many times, then enough types for the outer one. With
  // COMMON, the type STAGE ends up with 2001 ids.
  for (int i = 0; i < 2000; ++i) m_store.Add(Item("STAGE", "X" + std::to_string(i), 1));
  for (int i = 0; i < 50; ++i) m_store.Add(Item("T" + std::to_string(i), "COMMON", 1));
  EXPECT_EQ(m_store.Get("STAGE", "COMMON"), stored) << "growing the maps does not move entries";
  ASSERT_NE(m_store.Get("STAGE"), nullptr);
  EXPECT_EQ(m_store.Get("STAGE")->size(), 2001u);
}

TEST_F(ItemStoreTest, ListenerEditsTheStoredItemWithoutAnotherEvent) {
  // Writes through the reference, past Add and Remove, so no second raise follows; the one
  // recorded change is that of the Add below.
  m_store.e_onItemChange.Add(this, 2, [](Item& a_item, std::int32_t, bool) { a_item.amount = 42; });
  m_store.Add(Item("CURRENCY", "HARD", 1));
  EXPECT_EQ(m_store.Get("CURRENCY", "HARD")->amount, 42);
  EXPECT_EQ(m_changes.size(), 1u);
}

// One row for Add: existing is seeded first, or the store starts without entries when it is
// nullopt. storedAmount and storedMax are the state after the call, delta and newItem what the
// event must report.
struct AddCase {
  const char* label;
  std::optional<Item> existing;
  Item add;
  bool clamp;
  std::int32_t storedAmount;
  std::int32_t storedMax;
  std::int32_t delta;
  bool newItem;
  bool overflowLogged;
};

// Uses WithParamInterface, not TestWithParam, because ItemStoreTest already derives from
// testing::Test and a second Test base would be ambiguous.
class ItemStoreAddTest : public ItemStoreTest, public ::testing::WithParamInterface<AddCase> {};

TEST_P(ItemStoreAddTest, MergesClampsAndReports) {
  const AddCase& c = GetParam();
  if (c.existing) Seed(*c.existing);
  m_store.Add(c.add, c.clamp);
  const Item* stored = m_store.Get(c.add.type, c.add.id);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->amount, c.storedAmount);
  EXPECT_EQ(stored->max, c.storedMax);
  ASSERT_EQ(m_changes.size(), 1u);
  EXPECT_EQ(m_changes[0].delta, c.delta);
  EXPECT_EQ(m_changes[0].newItem, c.newItem);
  EXPECT_EQ(m_changes[0].seen.amount, c.storedAmount) << "the event comes after clamping";
  // Errors logged while seeding count too, so the rows have to seed amounts that are in range.
  EXPECT_EQ(!m_log.Errors().empty(), c.overflowLogged);
}

// In existing_max_wins, 8 + 5 = 13 is cut to the stored max of 10, not to the argument's 100. A
// new entry of 12 clamped to 10 reports 10, while an existing entry reports the full 5.
// overflow_saturates passes the limit by 4 and still reports 5. The labels become test names, so
// they must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemStoreAddTest,
    ::testing::Values(
        AddCase{"new_entry", std::nullopt, Item("STAGE", "COMMON", 5), false, 5, 0, 5, true, false},
        AddCase{"existing_entry", Item("STAGE", "COMMON", 5), Item("STAGE", "COMMON", 3), false, 8, 0, 3, false, false},
        AddCase{"new_entry_clamped", std::nullopt, Item("A", "a", 12, 10), true, 10, 10, 10, true, false},
        // The delta is what was asked for, although clamping kept only 2 of it.
        AddCase{"existing_entry_clamped", Item("A", "a", 8, 10), Item("A", "a", 5), true, 10, 10, 5, false, false},
        AddCase{"existing_max_wins", Item("A", "a", 8, 10), Item("A", "a", 5, 100), true, 10, 10, 5, false, false},
        AddCase{"unclamped_passes_max", Item("A", "a", 8, 10), Item("A", "a", 5), false, 13, 10, 5, false, false},
        AddCase{"max_zero_never_clamps", Item("A", "a", 8, 0), Item("A", "a", 5), true, 13, 0, 5, false, false},
        AddCase{"max_negative_never_clamps", Item("A", "a", 8, -3), Item("A", "a", 5), true, 13, -3, 5, false, false},
        AddCase{"negative_add_lowers", Item("A", "a", 8), Item("A", "a", -3), false, 5, 0, -3, false, false},
        AddCase{"overflow_saturates", Item("A", "a", kMax - 1), Item("A", "a", 5), false, kMax, 0, 5, false, true}),
    [](const auto& a_info) { return a_info.param.label; });

TEST_F(ItemStoreTest, AddRefusesItemsWithoutTypeOrId) {
  for (const Item& item : {Item("", "COMMON", 5), Item("STAGE", "", 5)}) {
    m_store.Add(item);
    // The refusal comes before Add creates its map, so Data stays null; checking later would leave
    // an empty map behind.
    EXPECT_EQ(m_store.Data(), nullptr) << item.ToString();
  }
  EXPECT_TRUE(m_changes.empty());
  EXPECT_EQ(m_log.Errors().size(), 2u);
  EXPECT_EQ(m_store.ItemsAmount(), 0) << "nothing unreachable was stored for the sums to see";
}

TEST_F(ItemStoreTest, AddingAStoredItemToItselfDoublesIt) {
  Seed(Item("A", "a", 4));
  Item* stored = m_store.Get("A", "a");
  // Argument and stored entry are one object here, so a delta read after the merge would be 8
  // instead of 4.
  m_store.Add(*stored);
  EXPECT_EQ(stored->amount, 8);
  ASSERT_EQ(m_changes.size(), 1u);
  EXPECT_EQ(m_changes[0].delta, 4);
}

// One row for Remove. stored seeds STAGE/COMMON, while type and id are the arguments of the call
// and may name another pair; left and typeLeft always describe STAGE/COMMON and STAGE.
struct RemoveCase {
  const char* label;
  std::int32_t stored;
  bool sibling;  // another id under the same type
  std::string type;
  std::string id;
  std::int32_t remove;
  bool removeIfZero;
  bool result;
  std::optional<std::int32_t> left;  // the stored amount afterwards, or no entry
  bool typeLeft;
  bool errorLogged;
};

class ItemStoreRemoveTest : public ItemStoreTest, public ::testing::WithParamInterface<RemoveCase> {};

TEST_P(ItemStoreRemoveTest, TakesAllOrNothing) {
  const RemoveCase& c = GetParam();
  Seed(Item("STAGE", "COMMON", c.stored));
  // The sibling keeps the type's map in use, so deleting COMMON must not take STAGE with it.
  if (c.sibling) Seed(Item("STAGE", "MAX", 1));
  EXPECT_EQ(m_store.Remove(c.type, c.id, c.remove, c.removeIfZero), c.result);

  const Item* entry = m_store.Get("STAGE", "COMMON");
  // A mismatch is reported here without ending the test, so the amount is compared only when both
  // sides exist.
  EXPECT_EQ(entry != nullptr, c.left.has_value());
  if (entry && c.left) {
    EXPECT_EQ(entry->amount, *c.left);
  }
  EXPECT_EQ(m_store.Get("STAGE") != nullptr, c.typeLeft);
  if (c.result) {
    ASSERT_EQ(m_changes.size(), 1u);
    // Removing 0 also succeeds and raises one event, with delta 0.
    EXPECT_EQ(m_changes[0].delta, -c.remove);
    EXPECT_FALSE(m_changes[0].newItem);
    EXPECT_TRUE(m_changes[0].stored) << "the event comes before the deletion";
  } else {
    EXPECT_TRUE(m_changes.empty());
  }
  EXPECT_EQ(!m_log.Errors().empty(), c.errorLogged);
}

// Taking 5 from 5 leaves 0: with the flag the entry goes, and STAGE too unless the sibling
// remains; without it the entry stays at 0. Taking 3 leaves 2, which the flag does not touch.
// Among the refusals only the negative amount logs an error; the others just return false.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemStoreRemoveTest,
    ::testing::Values(
        RemoveCase{"exact_deletes_id_and_type", 5, false, "STAGE", "COMMON", 5, true, true, std::nullopt, false, false},
        RemoveCase{"exact_keeps_type_with_siblings", 5, true, "STAGE", "COMMON", 5, true, true, std::nullopt, true, false},
        RemoveCase{"exact_without_flag_keeps_zero", 5, false, "STAGE", "COMMON", 5, false, true, 0, true, false},
        RemoveCase{"part_keeps_rest", 5, false, "STAGE", "COMMON", 3, true, true, 2, true, false},
        RemoveCase{"zero_amount_deletes_a_zero_entry", 0, false, "STAGE", "COMMON", 0, true, true, std::nullopt, false, false},
        RemoveCase{"too_much", 5, false, "STAGE", "COMMON", 6, true, false, 5, true, false},
        // Taking away -3 used to add 3.
        RemoveCase{"negative_amount", 5, false, "STAGE", "COMMON", -3, false, false, 5, true, true},
        RemoveCase{"absent_id", 5, false, "STAGE", "OTHER", 1, false, false, 5, true, false},
        RemoveCase{"absent_type", 5, false, "OTHER", "COMMON", 1, false, false, 5, true, false},
        RemoveCase{"empty_type", 5, false, "", "COMMON", 1, false, false, 5, true, false},
        RemoveCase{"empty_id", 5, false, "STAGE", "", 1, false, false, 5, true, false}),
    [](const auto& a_info) { return a_info.param.label; });

TEST_F(ItemStoreTest, ListRemovalStopsAtTheFirstFailureAndKeepsEarlierRemovals) {
  for (const char* id : {"a", "b", "c", "d"}) Seed(Item("T", id, 5));
  // The third element asks for 6 of 5 and fails. The fourth could have succeeded, so its untouched
  // 5 shows that the loop stopped.
  const std::vector<Item> list = {Item("T", "a", 1), Item("T", "b", 2), Item("T", "c", 6), Item("T", "d", 1)};
  EXPECT_FALSE(m_store.Remove(list));
  EXPECT_EQ(m_store.Get("T", "a")->amount, 4);
  EXPECT_EQ(m_store.Get("T", "b")->amount, 3);
  EXPECT_EQ(m_store.Get("T", "c")->amount, 5);
  EXPECT_EQ(m_store.Get("T", "d")->amount, 5);
  EXPECT_EQ(m_changes.size(), 2u);
  // An empty list contains nothing that can fail, so it counts as success.
  EXPECT_TRUE(m_store.Remove(std::vector<Item>{}));
}

TEST_F(ItemStoreTest, RemovingAStoredItemByItselfEmptiesAndDeletesIt) {
  Seed(Item("A", "a", 4));
  // The argument is the entry being deleted. Its amount is passed on by value and its keys are
  // copied before the subtraction, so setting it to 0 does not disturb the call, and the delta is
  // still -4.
  EXPECT_TRUE(m_store.Remove(*m_store.Get("A", "a"), true));
  EXPECT_EQ(m_store.Get("A", "a"), nullptr);
  ASSERT_EQ(m_changes.size(), 1u);
  EXPECT_EQ(m_changes[0].delta, -4);
}

// Listeners run in order over one raise: when the first deletes the entry, the ones after
// it still hold the stored object and must be able to read it.
TEST_F(ItemStoreTest, EntryDeletedByAListenerOutlivesTheRaise) {
  Seed(Item("A", "a", 5));
  m_changes.clear();
  // Drops the fixture's recorder, so that only the two listeners below take part.
  m_store.e_onItemChange.Clear();
  std::vector<std::string> seenByLater;
  m_store.e_onItemChange.Add(this, 1, [this](Item& a_item, std::int32_t a_delta, bool) {
    // The nested removal raises with a negative delta, so this test keeps the listener from
    // calling itself again.
    if (a_delta > 0) m_store.Remove(a_item.type, a_item.id, a_item.amount, true);
  });
  m_store.e_onItemChange.Add(this, 2, [&seenByLater](Item& a_item, std::int32_t, bool) {
    seenByLater.push_back(a_item.ToString());
  });
  // The amount becomes 6 and the first listener removes all 6. The nested raise shows the second
  // listener 0, then the entry is deleted; when the outer raise reaches the second listener, it
  // reads the same retired object, still at 0.
  m_store.Add(Item("A", "a", 1));
  EXPECT_EQ(m_store.Get("A", "a"), nullptr);
  EXPECT_EQ(m_store.Get("A"), nullptr);
  // The nested removal's listeners run first, then the outer raise goes on.
  EXPECT_EQ(seenByLater, (std::vector<std::string>{"Item: A/a [0/0]", "Item: A/a [0/0]"}));
}

TEST_F(ItemStoreTest, DeletionLooksAgainAfterTheListeners) {
  Seed(Item("A", "a", 5));
  m_store.e_onItemChange.Add(this, 2, [this](Item& a_item, std::int32_t a_delta, bool) {
    if (a_delta < 0) a_item.amount = 3;  // a listener refills the entry
  });
  // The removal brings the amount to 0, the listener sets it to 3, and DeleteIfZero then finds 3
  // and keeps the entry. The call still returns true, since the amount was taken.
  EXPECT_TRUE(m_store.Remove("A", "a", 5, true));
  ASSERT_NE(m_store.Get("A", "a"), nullptr);
  EXPECT_EQ(m_store.Get("A", "a")->amount, 3);
}

TEST_F(ItemStoreTest, HasTellsAnAbsentPairFromAStoredZero) {
  Seed(Item("A", "zero", 0));
  Seed(Item("A", "five", 5));
  // For an absent pair Get returns null and Has fails before comparing amounts; a stored 0 passes
  // because 0 >= 0.
  EXPECT_FALSE(m_store.Has("A", "absent", 0));
  EXPECT_TRUE(m_store.Has("A", "zero", 0));
  EXPECT_FALSE(m_store.Has("A", "zero", 1));
  EXPECT_TRUE(m_store.Has(Item("A", "five", 5)));
  EXPECT_FALSE(m_store.Has(Item("A", "five", 6)));
  EXPECT_TRUE(m_store.Has("A", "five", -1));
  EXPECT_FALSE(m_store.Has("", "five", 0));
}

TEST_F(ItemStoreTest, CapacityForTheItem) {
  // Has to come before the first Seed: once the map exists, an absent pair gives 0.
  EXPECT_EQ(m_store.CapacityForTheItem("A", "a"), -1) << "never added to";
  Seed(Item("A", "room", 4, 10));
  Seed(Item("A", "over", 12, 10));
  Seed(Item("A", "nocap", 4, 0));
  Seed(Item("A", "wide", -5, kMax));
  EXPECT_EQ(m_store.CapacityForTheItem("", "room"), -1);
  EXPECT_EQ(m_store.CapacityForTheItem("A", ""), -1);
  EXPECT_EQ(m_store.CapacityForTheItem("A", "absent"), 0);
  // 10 - 4 leaves 6. The next two come out negative, 10 - 12 = -2 and 0 - 4 = -4, and are raised
  // to 0; the last is 2147483647 + 5, cut to the limit.
  EXPECT_EQ(m_store.CapacityForTheItem("A", "room"), 6);
  EXPECT_EQ(m_store.CapacityForTheItem("A", "over"), 0);
  EXPECT_EQ(m_store.CapacityForTheItem("A", "nocap"), 0);
  EXPECT_EQ(m_store.CapacityForTheItem("A", "wide"), kMax) << "saturates instead of overflowing";
}

TEST_F(ItemStoreTest, SumsAndEmptiness) {
  EXPECT_TRUE(m_store.Empty());
  EXPECT_EQ(m_store.ItemsAmount(), 0);
  Seed(Item("A", "a", 0));
  EXPECT_TRUE(m_store.Empty()) << "entries that are all 0";
  Seed(Item("A", "b", 3));
  Seed(Item("B", "a", 4));
  EXPECT_FALSE(m_store.Empty());
  EXPECT_EQ(m_store.ItemsAmount(), 7);
  EXPECT_EQ(m_store.ItemsAmount("A"), 3);
  EXPECT_EQ(m_store.ItemsAmount("C"), 0);

  ItemStore wide;
  // 2^31 - 1 twice plus 2 is 2^32, which a 32-bit sum would wrap to 0.
  for (const Item& item : {Item("A", "a", kMax), Item("A", "b", kMax), Item("A", "c", 2)}) wide.Add(item);
  EXPECT_FALSE(wide.Empty());
  // Every single Add above stays in range and Empty does not saturate, so the error checked next
  // comes from this sum.
  EXPECT_EQ(wide.ItemsAmount(), kMax);
  EXPECT_FALSE(m_log.Errors().empty()) << "the saturated sum is reported";
}

TEST_F(ItemStoreTest, ClearDropsEntriesWithoutEvents) {
  Seed(Item("A", "a", 3));
  m_store.Clear();
  EXPECT_TRUE(m_changes.empty());
  EXPECT_EQ(m_store.Get("A", "a"), nullptr);
  EXPECT_NE(m_store.Data(), nullptr) << "the map stays, empty";
  EXPECT_TRUE(m_store.Empty());
}

TEST_F(ItemStoreTest, GetCopyIsDetached) {
  Seed(Item("A", "a", 3, 9));
  Item copy = m_store.GetCopy("A", "a");
  copy.amount = 100;
  EXPECT_EQ(m_store.Get("A", "a")->amount, 3);
  // A missing pair gives a default item, so a caller that has to tell absence apart needs Get or
  // Has.
  EXPECT_EQ(m_store.GetCopy("A", "absent"), Item());
}

}  // namespace
}  // namespace Ferrule
