/*
 * Checks cap lookups before and after Build on a list filled in code, including a repeated id and
 * an empty one that Read's checks do not see here.
 */
#include "game/core/configs/configs_ad_caps.h"

#include <gtest/gtest.h>

#include "platform/engine/log/log.h"

namespace game {
namespace {

using Ferrule::Item;

TEST(ConfigsADCapsTest, CapsByRewardIdWithZeroForUncapped) {
  engine::LogCapture log;
  Configs_ADCaps caps;
  EXPECT_EQ(caps.GetCap("currency_raid_1"), 0) << "never built";
  caps.data = {{Item("AD_WATCH", "currency_raid_1", 0, 3), Item("AD_WATCH", "", 0, 9), Item("AD_WATCH", "currency_raid_1", 0, 8),
                Item("AD_WATCH", "daily_ads", 0, 1)}};
  caps.Build();
  EXPECT_EQ(caps.GetCap("currency_raid_1"), 3) << "the first entry of an id";
  EXPECT_EQ(caps.GetCap("daily_ads"), 1);
  EXPECT_EQ(caps.GetCap("gems_1"), 0);
  EXPECT_EQ(caps.GetCap(""), 0) << "empty ids are skipped";
  // The whole log is compared: the repeat is reported once, and the empty id is passed over
  // without a message.
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Duplicated cap entry: " + Item("AD_WATCH", "currency_raid_1", 0, 8).ToString() +
                                                   " -> skip..."});
}

}  // namespace
}  // namespace game
