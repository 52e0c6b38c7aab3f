/*
 * Checks the stored JSON of items, lists, priced items and stores, by exact text when writing and
 * by value when reading. Everything passes through ToJsonText and FromJsonText, the second of
 * which reports a malformed record as false with an error text. A parameterised suite then reads
 * damaged texts into a store that already holds an entry, to show that a failed read leaves it
 * alone.
 */
#include "framework/items/item_json.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/json/json_text.h"
#include "platform/engine/log/log.h"

namespace Ferrule {
namespace {

TEST(ItemJsonTest, ItemWritesItsPairAndIgnoresItOnReading) {
  // The whole text is compared, so the order of the fields is part of the stored form.
  EXPECT_EQ(ToJsonText(Item("STAGE", "COMMON", 25)),
            R"({"type":"STAGE","id":"COMMON","amount":25,"max":0,"TypeIDPair":"STAGE_COMMON"})");
  Item read;
  // The pair in the text disagrees with type and id on purpose, to show that it is built anew from
  // them. The negative amount is accepted for a single item, though not inside a store.
  ASSERT_TRUE(FromJsonText(R"({"type":"A","id":"b","amount":-3,"max":7,"TypeIDPair":"X_Y"})", read));
  EXPECT_EQ(read, Item("A", "b", -3, 7));
  EXPECT_EQ(read.TypeIDPair(), "A_b");
}

TEST(ItemJsonTest, ListsAndPricedItems) {
  ItemsList list;
  // The null element leaves no gap in the list, and the last item has no amount, so it gets 0.
  ASSERT_TRUE(FromJsonText(R"({"items":[{"type":"A","id":"a","amount":1},null,{"type":"B","id":"b"}]})", list));
  EXPECT_EQ(list.items, (std::vector<Item>{Item("A", "a", 1), Item("B", "b", 0)}));
  EXPECT_EQ(ToJsonText(ItemsList{}), R"({"items":[]})");

  ItemWithPrice priced("EQUIPMENT", "FORGE_1", 3);
  EXPECT_EQ(ToJsonText(priced),
            R"({"item":{"type":"EQUIPMENT","id":"FORGE_1","amount":3,"max":0,"TypeIDPair":"EQUIPMENT_FORGE_1"},"price":null})");
  priced.price = Item("BIGNUM", "SOFT", 10);
  ItemWithPrice back;
  ASSERT_TRUE(FromJsonText(ToJsonText(priced), back));
  EXPECT_EQ(back, priced);
}

TEST(ItemJsonTest, StoreRoundTripsByteForByte) {
  ItemStore never;
  EXPECT_EQ(ToJsonText(never), R"({"Data":null})");

  // Types and ids are already sorted here, CURRENCY before STAGE and COMMON before MAX; otherwise
  // the text could not come back byte for byte. The first amount is the largest that 32 bits can
  // hold.
  const std::string text =
      R"({"Data":{"CURRENCY":{"HARD":{"type":"CURRENCY","id":"HARD","amount":2147483647,"max":0,"TypeIDPair":"CURRENCY_HARD"}},)"
      R"("STAGE":{"COMMON":{"type":"STAGE","id":"COMMON","amount":25,"max":0,"TypeIDPair":"STAGE_COMMON"},)"
      R"("MAX":{"type":"STAGE","id":"MAX","amount":4,"max":-100,"TypeIDPair":"STAGE_MAX"}}}})";
  ItemStore store;
  std::string error;
  ASSERT_TRUE(FromJsonText(text, store, &error)) << error;
  EXPECT_EQ(store.Get("STAGE", "MAX")->max, -100) << "a max of 0 or less means none";
  EXPECT_EQ(ToJsonText(store), text);

  // Entries written in any order come back in one order.
  ItemStore built;
  built.Add(Item("STAGE", "MAX", 4, -100));
  built.Add(Item("STAGE", "COMMON", 25));
  built.Add(Item("CURRENCY", "HARD", 2147483647));
  EXPECT_EQ(ToJsonText(built), text);
}

TEST(ItemJsonTest, StoreKeysWinOverTheFieldsOfTheirItems) {
  engine::LogCapture log;
  ItemStore store;
  ASSERT_TRUE(FromJsonText(
      R"({"Data":{"STAGE":{"COMMON":{"type":"OTHER","id":"X","amount":3}},"":{"a":{"amount":1}},"A":{"":{"amount":2}}}})",
      store));
  const Item* stage = store.Get("STAGE", "COMMON");
  ASSERT_NE(stage, nullptr);
  EXPECT_EQ(*stage, Item("STAGE", "COMMON", 3));
  // Only the amount of 3 counts. The amounts of 1, under an empty type, and 2, under an empty id,
  // are dropped with one logged error each.
  EXPECT_EQ(store.ItemsAmount(), 3) << "entries under empty keys are dropped";
  EXPECT_EQ(log.Errors().size(), 2u);
}

// One damaged store text, with the label that names its test.
struct BadStore {
  const char* label;
  const char* text;
};

class ItemStoreJsonRejectTest : public ::testing::TestWithParam<BadStore> {};

TEST_P(ItemStoreJsonRejectTest, FailedReadLeavesTheStoreAsItWas) {
  ItemStore store;
  // The amount of 9 occurs in none of the damaged texts, so finding it afterwards shows that the
  // old entry survived.
  store.Add(Item("STAGE", "COMMON", 9));
  std::string error;
  EXPECT_FALSE(FromJsonText(GetParam().text, store, &error));
  EXPECT_FALSE(error.empty());
  ASSERT_NE(store.Get("STAGE", "COMMON"), nullptr);
  EXPECT_EQ(store.Get("STAGE", "COMMON")->amount, 9);
}

// The cases go from broken syntax inward to single fields. -2147483649 is one below the 32-bit
// minimum, and 3000000000 is above the maximum of 2147483647. Labels become test names, so they
// must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemStoreJsonRejectTest,
    ::testing::Values(BadStore{"not_json", R"({"Data":)"}, BadStore{"not_an_object", "[]"},
                      BadStore{"data_array", R"({"Data":[]})"}, BadStore{"type_not_object", R"({"Data":{"A":5}})"},
                      BadStore{"item_not_object", R"({"Data":{"A":{"a":5}}})"},
                      BadStore{"amount_quoted", R"({"Data":{"A":{"a":{"amount":"5"}}}})"},
                      BadStore{"amount_float", R"({"Data":{"A":{"a":{"amount":1.5}}}})"},
                      BadStore{"amount_negative", R"({"Data":{"A":{"a":{"amount":-1}}}})"},
                      BadStore{"amount_beyond_32_bits", R"({"Data":{"A":{"a":{"amount":3000000000}}}})"},
                      BadStore{"max_beyond_32_bits", R"({"Data":{"A":{"a":{"max":-2147483649}}}})"},
                      BadStore{"type_number", R"({"Data":{"A":{"a":{"type":5}}}})"}),
    [](const auto& a_info) { return a_info.param.label; });

}  // namespace
}  // namespace Ferrule
