#include "game/progression/upgrades/upgrade_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/core/testing/timed_play_fixture.h"

namespace game {
namespace {

TEST(UpgradeTextsTest, ChancePercentRoundsTiesToEvenAndStaysInRangeForAnyCurve) {
  struct Case {
    float chance;
    std::int64_t percent;
  };
  const Case cases[] = {
      {0.05f, 5},
      {0.125f, 12},  // 12.5 rounds to the even 12
      {0.135f, 14},  // 13.5 rounds to the even 14
      {1.0f, 100},
      {3.0f, 300},   // no cap at 1: above it the upgrade always succeeds
      {std::numeric_limits<float>::max(), 2147483647},  // the chance cap times 100 is no integer
      {std::numeric_limits<float>::infinity(), 2147483647},
      {std::nanf(""), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chance);
    EXPECT_EQ(UpgradeTexts::ChancePercent(c.chance), c.percent);
  }
}

TEST(UpgradeTextsTest, ColorHexTruncatesEachChannelAndKeepsItInOneByte) {
  EXPECT_EQ(UpgradeTexts::ColorHex({1.0f, 0.5f, 0.0f, 1.0f}), "FF7F00FF");  // 127.5 truncates to 7F
  EXPECT_EQ(UpgradeTexts::ColorHex({0.2f, 0.4f, 0.6f, 0.8f}), "336699CC");
  EXPECT_EQ(UpgradeTexts::ColorHex({2.0f, -1.0f, std::nanf(""), 0.999f}), "FF0000FE");
}

TEST(UpgradeTextsTest, ArtifactIconTakesATwoPartPayloadElseTheKeyItem) {
  const Ferrule::Item key("ARTIFACT", "MERGE_OBJECT_LEVEL", 3);
  EXPECT_EQ(UpgradeTexts::ArtifactIcon(key, "EQUIPMENT|MERGE_OBJECT"), "<sprite name=EQUIPMENT_MERGE_OBJECT>");
  for (const char* payload : {"", "ONE", "A|B|C"}) {
    SCOPED_TRACE(payload);
    EXPECT_EQ(UpgradeTexts::ArtifactIcon(key, payload), "<sprite name=ARTIFACT_MERGE_OBJECT_LEVEL>");
  }
}

// The slot title reads the localized words.
class UpgradeTextsLocalizedTest : public testing::TimedPlayTest {
 protected:
  UpgradeTextsLocalizedTest() { LoadEnglish(); }
};

TEST_F(UpgradeTextsLocalizedTest, SlotTitleNamesTheCellFromOneAndTheLevelItReaches) {
  struct Case {
    const char* id;
    std::int32_t amount;
    const char* title;
  };
  const Case cases[] = {
      {"3", 2, "Slot 4 (Lv. 3)"},
      {"0", 0, "Slot 1 (Lv. 1)"},
      {"x", 5, "Slot 0 (Lv. 6)"},
      {"3a", 1, "Slot 0 (Lv. 2)"},
      {"99999999999", 0, "Slot 0 (Lv. 1)"},                  // beyond the 32-bit range: not a cell number
      {"2147483647", 2147483647, "Slot 2147483648 (Lv. 2147483648)"},  // + 1 does not wrap around
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(UpgradeTexts::SlotTitle(Ferrule::Item("CELL_UPGRADE_MERGE_OBJECT", c.id, c.amount)), c.title);
  }
}

}  // namespace
}  // namespace game
