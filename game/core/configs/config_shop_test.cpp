/*
 * Checks KindOf against a table of ids, including ids with two keywords, so that a change in the
 * order of its tests shows up.
 */
#include "game/core/configs/config_shop.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(ShopEntryDataTest, KeywordsOfTheIdChooseTheKindInOrder) {
  struct Case {
    const char* id;
    EShopEntryKind kind;
  };
  // "weekly_ad2" is premium because only the word "free" separates the weekly kinds.
  const Case cases[] = {
      {"", EShopEntryKind::NONE},
      {"currency_raid_1", EShopEntryKind::CURRENCY_AD_CAPS},
      {"currency_soft_1", EShopEntryKind::CURRENCY},
      {"weekly_free3", EShopEntryKind::WEEKLY_FREE},
      {"weekly_ad2", EShopEntryKind::WEEKLY_PREMIUM},
      {"velmora.bundle_vip", EShopEntryKind::BUNDLE},
      {"daily_box", EShopEntryKind::BOX},  // "box" comes before "daily"
      {"gems_bundle", EShopEntryKind::BUNDLE},
      {"gems_2", EShopEntryKind::GEMS},
      {"daily_free", EShopEntryKind::DAILY_FREE},
      {"velmora.auto_buy", EShopEntryKind::NONE},
      {"Gems_1", EShopEntryKind::NONE},  // keywords are matched exactly
  };
  // The quotes keep the empty id visible in a failure message.
  for (const Case& test : cases) EXPECT_EQ(ShopEntryData::KindOf(test.id), test.kind) << "\"" << test.id << "\"";
}

}  // namespace
}  // namespace game
