/*
 * Checks the chance lookup on tables built by hand, from no list at all to four bands and a single
 * pair.
 */
#include "game/core/configs/config_super_merge.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(ConfigSuperMergeTest, ChanceOfTheBandThatHoldsTheDistance) {
  Config_SuperMerge table;
  EXPECT_EQ(table.GetShowProbability(3), 0) << "without a list";
  table.data.emplace();
  EXPECT_EQ(table.GetShowProbability(3), 0) << "with an empty list";
  // A bound belongs to the band it closes: 3 lies above 1 and up to 3 and gives 10, while 4 lies
  // above 3 and up to 6 and gives 30.
  table.data = {{{1, 0}, {3, 10}, {6, 30}, {100, 60}}};
  struct Case {
    std::int32_t distance;
    std::int32_t chance;
  };
  // At or below the first bound and above the last, the first pair's chance.
  for (const Case test : {Case{-5, 0}, Case{1, 0}, Case{2, 10}, Case{3, 10}, Case{4, 30}, Case{5, 30}, Case{50, 60},
                          Case{100, 60}, Case{200, 0}}) {
    EXPECT_EQ(table.GetShowProbability(test.distance), test.chance) << "distance " << test.distance;
  }
  table.data = {{{4, 25}}};
  EXPECT_EQ(table.GetShowProbability(9), 25) << "a single pair answers every distance";
}

}  // namespace
}  // namespace game
