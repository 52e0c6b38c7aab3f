/*
 * Checks the quest classes from the bottom up: targets and completion of a state, counting and
 * events of a quest, restoring from saved states, the definition table and its JSON form. Most
 * tests build a small definition, feed it changes and compare the progress or the recorded events.
 * Random draws are scripted and errors are captured, so both can be compared exactly. The
 * table-driven tests name each case in a trace, which shows up in a failure message.
 */
#include "framework/quests/quest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "framework/json/json_text.h"
#include "framework/quests/quests_config.h"
#include "framework/quests/quests_json.h"
#include "framework/quests/quests_save_data.h"
#include "framework/quests/quests_statics.h"
#include "framework/testing/scripted_random.h"
#include "platform/engine/log/log.h"

namespace Ferrule {
namespace {

using EQuestAim = QuestData::EQuestAim;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

QuestData Definition(EQuestAim a_aim, std::vector<Item> a_requirements) {
  QuestData data;
  data.id = "QUEST_TEST";
  data.aim = a_aim;
  data.requirements = std::move(a_requirements);
  return data;
}

// The state draws from the program's default random source, so requirements passed here should
// have a fixed target; with a range the result would differ between runs.
Quest Fresh(EQuestAim a_aim, std::vector<Item> a_requirements) {
  const QuestData data = Definition(a_aim, std::move(a_requirements));
  return Quest(data, QuestState(data));
}

TEST(QuestStateTest, FreshTargetsAreFixedOrDrawnFromTheRange) {
  // The first requirement has max 0 and so a fixed target of 7. The other three share the range
  // from 5 up to 8 and differ only in id, so each takes one scripted draw in requirement order.
  QuestData data = Definition(EQuestAim::DELTA_PLUS, {Item("ENEMY", "KILLED", 7, 0), Item("GUN", "MERGED", 5, 8),
                                                      Item("GUN", "BOUGHT", 5, 8), Item("GUN", "SOLD", 5, 8)});
  // Fractions of the range: 0 gives 5, 5 + 0.5 * 3 = 6.5 gives 6, and 5 + 0.99 * 3 = 7.97 gives 7.
  // Even a draw close to 1 stays below the upper end.
  testing::ScriptedRandom random{0.0f, 0.5f, 0.99f};
  const QuestState state(data, random);

  ASSERT_TRUE(state.progress.has_value());
  std::vector<Item> expected = {Item("ENEMY", "KILLED", 0, 7), Item("GUN", "MERGED", 0, 5), Item("GUN", "BOUGHT", 0, 6),
                                Item("GUN", "SOLD", 0, 7)};
  EXPECT_EQ(*state.progress, expected);
  ASSERT_EQ(random.Draws().size(), 3u) << "a fixed target draws nothing";
  EXPECT_EQ(random.Draws()[0].min, 5.0);
  EXPECT_EQ(random.Draws()[0].max, 8.0) << "the upper end is excluded";
  EXPECT_EQ(state.id, "QUEST_TEST");
  EXPECT_FALSE(state.completeRewardClaimed);
  EXPECT_FALSE(state.claimRewardClaimed);
}

TEST(QuestStateTest, CompleteWhenEveryTargetIsReachedOrThereIsNothingToReach) {
  struct Case {
    const char* name;
    std::optional<std::vector<Item>> progress;
    bool complete;
  };
  // A missing list and an empty one take different paths in IsComplete but must give the same
  // answer. One entry short of its target is enough to hold the quest back, and 12 of 10 counts as
  // reached.
  const Case cases[] = {
      {"no progress list", std::nullopt, true},
      {"empty progress list", std::vector<Item>{}, true},
      {"one short", std::vector<Item>{Item("A", "1", 10, 10), Item("A", "2", 9, 10)}, false},
      {"all reached, one past", std::vector<Item>{Item("A", "1", 10, 10), Item("A", "2", 12, 10)}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QuestState state;
    state.progress = c.progress;
    EXPECT_EQ(state.IsComplete(), c.complete);
  }
}

struct Change {
  std::int32_t current;  // the stored amount after the change
  std::int32_t delta;
};

TEST(QuestTest, EachAimCountsItsOwnKindOfChange) {
  struct Case {
    const char* name;
    EQuestAim aim;
    std::vector<Change> changes;
    // Holds one value per change, counted or not, while eventNumbers skips the changes the aim
    // ignores; the two lists differ in length when a change was ignored.
    std::vector<std::int32_t> progressAfterEach;
    std::vector<std::int32_t> eventNumbers;  // one per counted change
  };
  // In the first case +4 and +6 count and -3 does not, so progress reads 4, 4, 10 and only two
  // events come. For a held amount even a delta of 0 is counted. The smallest loss has size
  // 2147483648 and is clamped to 2147483647. In the saturating case the second event still carries
  // the full delta although the progress could not grow.
  const Case cases[] = {
      {"gains only", EQuestAim::DELTA_PLUS, {{4, 4}, {1, -3}, {7, 6}}, {4, 4, 10}, {4, 6}},
      {"losses only", EQuestAim::DELTA_MINUS, {{7, -3}, {12, 5}, {10, -2}}, {3, 3, 5}, {3, 2}},
      {"held amount, down as well as up", EQuestAim::ITEM_AMOUNT, {{6, 6}, {2, -4}, {0, 0}, {9, 9}}, {6, 2, 0, 9}, {6, 2, 0, 9}},
      {"smallest loss has no 32-bit size", EQuestAim::DELTA_MINUS, {{0, kMin}}, {kMax}, {kMax}},
      {"gains saturate", EQuestAim::DELTA_PLUS, {{kMax, kMax}, {kMax, kMax}}, {kMax, kMax}, {kMax, kMax}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The small changes stay below the target of 1000. The two cases with extreme values pass it,
    // which does not stop the counting, because ItemChange does not look at completion.
    Quest quest = Fresh(c.aim, {Item("GUN", "LEVEL_3", 1000)});
    std::vector<std::int32_t> numbers;
    quest.e_onQuestProgressUpdate.Add(&quest, 1, [&numbers](Quest&, Item& a_progress, std::int32_t a_number) {
      EXPECT_EQ(a_progress.id, "LEVEL_3");
      numbers.push_back(a_number);
    });
    std::vector<std::int32_t> progress;
    for (const Change& change : c.changes) {
      quest.ItemChange(Item("GUN", "LEVEL_3", change.current), change.delta);
      progress.push_back(quest.state.Get("GUN", "LEVEL_3")->amount);
    }
    EXPECT_EQ(progress, c.progressAfterEach);
    EXPECT_EQ(numbers, c.eventNumbers);
  }
}

TEST(QuestTest, CompletionIsRaisedAfterTheProgressThatReachedItAndProgressGoesPastTheTarget) {
  Quest quest = Fresh(EQuestAim::DELTA_PLUS, {Item("ENEMY", "KILLED", 10)});
  std::vector<std::string> events;
  quest.e_onQuestProgressUpdate.Add(&quest, 1, [&events](Quest&, Item& a_item, std::int32_t) {
    events.push_back("progress " + std::to_string(a_item.amount));
  });
  quest.e_onQuestComplete.Add(&quest, 2, [&events](Quest& a_quest) { events.push_back("complete " + a_quest.Id()); });

  // 8 of 10 raises progress only.
  quest.ItemChange(Item("ENEMY", "KILLED", 8), 8);
  quest.ItemChange(Item("ENEMY", "OTHER", 50), 50);  // not watched
  // The right id under another type; an entry is found only when both type and id match, so this
  // and the change before it raise nothing.
  quest.ItemChange(Item("OTHER", "KILLED", 50), 50);
  // 8 + 4 = 12 passes the target of 10, so this single call raises the progress event first and
  // then the completion.
  quest.ItemChange(Item("ENEMY", "KILLED", 12), 4);

  EXPECT_THAT(events, ElementsAre("progress 8", "progress 12", "complete QUEST_TEST"));
  EXPECT_TRUE(quest.Completed());
  EXPECT_EQ(quest.state.Get("ENEMY", "KILLED")->amount, 12) << "progress is not capped at the target";
}

TEST(QuestTest, ProgressOfAnItemWithoutEntryIsRefusedAndLogged) {
  Quest quest = Fresh(EQuestAim::DELTA_PLUS, {Item("ENEMY", "KILLED", 10)});
  int raised = 0;
  quest.e_onQuestProgressUpdate.Add(&quest, 1, [&raised](Quest&, Item&, std::int32_t) { ++raised; });
  quest.e_onQuestComplete.Add(&quest, 2, [&raised](Quest&) { ++raised; });
  engine::LogCapture log;

  // UpdateProgress and SetProgress are called directly because ItemChange would drop an unwatched
  // item before the error could be logged. With the call on the empty quest this makes three
  // refusals, hence three equal messages.
  quest.UpdateProgress(Item("GUN", "MERGED", 1), 5);
  quest.SetProgress(Item("GUN", "MERGED", 1), 5);
  Quest empty;  // no progress list at all
  empty.UpdateProgress(Item("ENEMY", "KILLED", 1), 5);

  EXPECT_EQ(raised, 0);
  EXPECT_THAT(log.Errors(), ElementsAre("Quest -> unable to update progress -> there is no progress items has been initialized",
                                        "Quest -> unable to update progress -> there is no progress items has been initialized",
                                        "Quest -> unable to update progress -> there is no progress items has been initialized"));
}

TEST(QuestTest, IdentityIsTheId) {
  Quest daily(Definition(EQuestAim::DELTA_PLUS, {}), QuestState());
  daily.data.id = "QUEST_DAILY_1";
  Quest same(daily);
  // The copy now differs in state but not in id, so the two must still compare equal.
  same.state.claimRewardClaimed = true;
  Quest shortId;
  // Five characters, one fewer than the prefix.
  shortId.data.id = "QUEST";

  EXPECT_EQ(daily.IdWithoutPrefix(), "DAILY_1");
  EXPECT_EQ(shortId.IdWithoutPrefix(), "") << "an id shorter than the prefix has nothing left";
  EXPECT_TRUE(daily == same);
  EXPECT_FALSE(daily == shortId);
  // Equal quests need equal hashes, so the hash may depend on nothing but the id.
  EXPECT_EQ(std::hash<Quest>()(daily), std::hash<std::string>()("QUEST_DAILY_1"));
}

TEST(QuestsStaticsTest, CreateQuestTakesTheStoredStateOfItsIdOrAFreshOne) {
  QuestData data = Definition(EQuestAim::DELTA_PLUS, {Item("ENEMY", "KILLED", 10)});
  QuestsSaveData saved;
  QuestState other;
  other.id = "QUEST_OTHER";
  QuestState stored;
  stored.id = "QUEST_TEST";
  // 6 of 10 and a set reward mark tell a restored state apart from a fresh one, which starts at 0
  // with both marks false.
  stored.progress = std::vector<Item>{Item("ENEMY", "KILLED", 6, 10)};
  stored.completeRewardClaimed = true;
  // The matching state comes second, so taking the first stored state regardless of its id would
  // fail the test.
  saved.states = std::vector<QuestState>{other, stored};

  EXPECT_EQ(QuestsStatics::CreateQuest(nullptr, &saved), nullptr);
  const auto restored = QuestsStatics::CreateQuest(&data, &saved);
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(restored->state.Get("ENEMY", "KILLED")->amount, 6);
  EXPECT_TRUE(restored->state.completeRewardClaimed);
  // No stored state has this id, so the same definition now has to start afresh.
  data.id = "QUEST_NEW";
  const auto fresh = QuestsStatics::CreateQuest(&data, &saved);
  EXPECT_EQ(fresh->state.Get("ENEMY", "KILLED")->amount, 0);
  EXPECT_EQ(fresh->state.id, "QUEST_NEW");
}

TEST(QuestsConfigTest, TableKeepsTheFirstOfADuplicateIdAndGoesOn) {
  QuestsConfig config;
  config.quests.emplace();
  for (const char* id : {"QUEST_A", "QUEST_B", "QUEST_A", "QUEST_C"}) {
    auto data = std::make_shared<QuestData>();
    data->id = id;
    // The priority is the position in the list: the first QUEST_A gets 0 and its duplicate gets 2,
    // which shows later which of them the table kept.
    data->priority = static_cast<std::int32_t>(config.quests->size());
    config.quests->push_back(data);
  }
  // An empty entry is skipped silently; the single error expected below belongs to the duplicate.
  config.quests->push_back(nullptr);
  engine::LogCapture log;
  config.OnEnable();

  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("QUEST_A"), std::string::npos);
  EXPECT_EQ(config.GetQuestData("QUEST_A", false)->priority, 0);
  EXPECT_NE(config.GetQuestData("QUEST_C", false), nullptr) << "entries after the duplicate are kept";
  // Pointers are compared, not contents, to tell the shared entry from a copy.
  EXPECT_EQ(config.GetQuestData("QUEST_B", false), config.quests->at(1)) << "without a copy: the table's own entry";
  const auto copy = config.GetQuestData("QUEST_B", true);
  EXPECT_NE(copy, config.quests->at(1));
  EXPECT_EQ(copy->id, "QUEST_B");
  // Drops the duplicate's error so that the next check sees only the message for the unknown id.
  log.Clear();
  EXPECT_EQ(config.GetQuestData("QUEST_NOPE", true), nullptr);
  EXPECT_THAT(log.Errors(), ElementsAre("Unable to find the quest: QUEST_NOPE"));
}

TEST(QuestsJsonTest, AuthoredTableReadsAndBadAimIsRefused) {
  QuestsConfig config;
  // The aim is written as its number, here 1 for DELTA_MINUS. The null at the end of the quests
  // list must not make reading fail.
  ASSERT_TRUE(FromJsonText(R"({"quests":[{"id":"QUEST_A","priority":3,"icon":"I","aim":1,
      "requirements":[{"type":"CURRENCY","id":"SOFT","amount":5,"max":8}],"claimReward":null,
      "completeReward":[{"type":"CURRENCY","id":"HARD","amount":2,"max":0}],"payload":"p"},null]})",
                           config));
  // Lookups go through the table that OnEnable builds; before this call every id would be unknown.
  config.OnEnable();
  const auto quest = config.GetQuestData("QUEST_A", false);
  ASSERT_NE(quest, nullptr);
  EXPECT_EQ(quest->aim, EQuestAim::DELTA_MINUS);
  EXPECT_EQ(quest->requirements, std::vector<Item>{Item("CURRENCY", "SOFT", 5, 8)});
  EXPECT_FALSE(quest->claimReward.has_value()) << "an absent list stays absent";
  EXPECT_EQ(quest->payload, "p");

  std::string error;
  QuestData data;
  // The aims run from 0 to 2, so 3 is the first number past them, and the error text has to name
  // the field.
  EXPECT_FALSE(FromJsonText(R"({"id":"QUEST_A","aim":3})", data, &error));
  EXPECT_NE(error.find("aim"), std::string::npos);
}

}  // namespace
}  // namespace Ferrule
