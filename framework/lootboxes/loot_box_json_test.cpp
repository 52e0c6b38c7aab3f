/*
 * Checks the stored text of loot boxes, the round trip of a whole row and the refusal of malformed
 * records. Opening supplies a box with every field set, so a field lost on the way shows up in the
 * text or in the comparison.
 */
#include "framework/lootboxes/loot_box_json.h"

#include <gtest/gtest.h>

#include "framework/json/json_text.h"

namespace Ferrule {
namespace {

LootBoxData Opening() {
  LootBoxData box;
  box.id = "COMMON";
  box.openConditions = Item("TIME", "OPEN", 12, 100);
  box.gachaId = "G_COMMON";
  box.state = LootBoxData::EState::OPENING;
  box.timeLabel = *engine::DateTime::FromParts(2025, 3, 4, 5, 6, 7, engine::DateKind::Utc);
  box.rewardAmount = 3;
  return box;
}

TEST(LootBoxJsonTest, ABoxIsStoredWithItsFieldsInOrder) {
  EXPECT_EQ(ToJsonText(Opening()),
            R"({"id":"COMMON","openConditions":{"type":"TIME","id":"OPEN","amount":12,"max":100,"TypeIDPair":"TIME_OPEN"},)"
            R"("gachaId":"G_COMMON","state":3,"timeLabel":"2025-03-04T05:06:07Z","rewardAmount":3})");
  // Only the id is set, so the start time is still the default and must be written without the
  // closing Z.
  LootBoxData unset;
  unset.id = "NEW";
  EXPECT_NE(ToJsonText(unset).find(R"("timeLabel":"0001-01-01T00:00:00")"), std::string::npos)
      << "the unset start is the empty date without a zone";
}

TEST(LootBoxJsonTest, TheRowComesBackWithItsEmptySlotsAndTimes) {
  LootBoxStoreData store;
  // Covers the three kinds of slot: a filled box, no box at all, and a box with nothing set. The
  // last two must stay distinct after reading, null against an object.
  store.slots = {std::make_shared<LootBoxData>(Opening()), nullptr, std::make_shared<LootBoxData>()};
  store.simultaneousOpeningBoxesCount = 2;
  const std::string text = ToJsonText(store);
  EXPECT_NE(text.find(R"("slots":[{)"), std::string::npos);
  EXPECT_NE(text.find(R"(},null,{)"), std::string::npos);

  LootBoxStoreData back;
  ASSERT_TRUE(FromJsonText(text, back));
  ASSERT_EQ(back.slots.size(), 3u);
  EXPECT_EQ(back.simultaneousOpeningBoxesCount, 2);
  ASSERT_TRUE(back.slots[0]);
  EXPECT_EQ(back.slots[0]->openConditions, Item("TIME", "OPEN", 12, 100));
  EXPECT_EQ(back.slots[0]->state, LootBoxData::EState::OPENING);
  EXPECT_EQ(back.slots[0]->timeLabel, Opening().timeLabel);
  EXPECT_EQ(back.slots[0]->timeLabel.Kind(), engine::DateKind::Utc);
  EXPECT_EQ(back.slots[1], nullptr);
  ASSERT_TRUE(back.slots[2]);
  EXPECT_FALSE(back.slots[2]->HasStartTime());
  // Writing the row again must give the same text, which also covers the fields not compared one
  // by one above.
  EXPECT_EQ(ToJsonText(back), text);
}

TEST(LootBoxJsonTest, MalformedRecordsAreRefused) {
  // In turn: slots that are not an array, a time that cannot be parsed, a state given as text, and
  // a slot that is neither null nor an object.
  for (const char* text : {R"({"slots":{}})", R"({"slots":[{"timeLabel":"yesterday"}]})", R"({"slots":[{"state":"OPEN"}]})",
                           R"({"slots":[7]})"}) {
    LootBoxStoreData store;
    // A marker value: it would change if a failed read had already written into the store.
    store.simultaneousOpeningBoxesCount = 9;
    EXPECT_FALSE(FromJsonText(text, store)) << text;
    EXPECT_EQ(store.simultaneousOpeningBoxesCount, 9) << "left as it was";
  }
}

}  // namespace
}  // namespace Ferrule
