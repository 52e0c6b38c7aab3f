#include "game/core/configs/items_list_text.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Ferrule::Item;

TEST(ItemsListTextTest, ItemsAreTypeIdAmountAndMaxSeparatedByBars) {
  struct Case {
    const char* text;
    std::optional<std::vector<Item>> items;
  };
  const Case cases[] = {
      {"", std::vector<Item>{}},
      {"BIGNUM:SOFT:100|PET:1:1:5", std::vector<Item>{Item("BIGNUM", "SOFT", 100), Item("PET", "1", 1, 5)}},
      {"PET_SKILL:0:1:60 |\n PET_SKILL:1:5:120", std::vector<Item>{Item("PET_SKILL", "0", 1, 60), Item("PET_SKILL", "1", 5, 120)}},
      {"A:B:3:x", std::vector<Item>{Item("A", "B", 3)}},       // a max that is no integer reads 0
      {"A:B:3:4:5", std::vector<Item>{Item("A", "B", 3)}},     // more than four fields: max 0
      {"BIGNUM:SOFT", std::nullopt},
      {"A:B:three", std::nullopt},
      {"A:B:1|", std::nullopt},                               // an empty part does not parse
      {"A:B:99999999999", std::nullopt},
  };
  for (const Case& test : cases) EXPECT_EQ(ParseItemsListText(test.text), test.items) << "\"" << test.text << "\"";
}

}  // namespace
}  // namespace game
