/*
 * Plays quests through a real QuestsController, two ItemStores and hand-driven frames, and checks
 * the outcome by event order, set contents and stored amounts. A store change reaches the
 * controller at once, while moves between its sets wait for a tick or a claim, so the tests
 * alternate store edits with Tick and assert on both sides of it. The fixture writes the
 * controller's four events as text into m_events, which tests clear to look at one step alone.
 * Begin has to run before store edits can count, and quest items added before it start their
 * quests directly in the active set.
 */
#include "framework/quests/quests_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/json/json_text.h"
#include "framework/persistence/persistence.h"
#include "framework/persistence/save_keys.h"
#include "framework/quests/quests_json.h"
#include "framework/testing/stored_values_scope.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/testing/runtime_fixture.h"

namespace Ferrule {
namespace {

using EQuestAim = QuestData::EQuestAim;
using QuestPtr = QuestsController::QuestPtr;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The two reward lists share a type and differ only by position: the completion reward comes
// before the claim reward. A list left at nullopt means the quest has none, which for requirements
// makes it complete from the start.
std::shared_ptr<QuestData> Def(std::string a_id, EQuestAim a_aim, std::int32_t a_priority,
                               std::optional<std::vector<Item>> a_requirements,
                               std::optional<std::vector<Item>> a_completeReward = std::nullopt,
                               std::optional<std::vector<Item>> a_claimReward = std::nullopt) {
  auto data = std::make_shared<QuestData>();
  data->id = std::move(a_id);
  data->aim = a_aim;
  data->priority = a_priority;
  data->requirements = std::move(a_requirements);
  data->completeReward = std::move(a_completeReward);
  data->claimReward = std::move(a_claimReward);
  return data;
}

// The ids are the item's type and id joined by an underscore, so gaining Item("QUEST", "KILL", 1)
// starts QUEST_KILL. The priorities 5, 2, 1, 0 and -1 all differ, which gives the relevance tests
// a single right answer. OnEnable runs after the list is filled, as it does for the config built
// inside the tie test.
std::shared_ptr<QuestsConfig> MakeConfig() {
  auto config = std::make_shared<QuestsConfig>();
  config->quests = std::vector<std::shared_ptr<QuestData>>{
      Def("QUEST_KILL", EQuestAim::DELTA_PLUS, 5, std::vector<Item>{Item("ENEMY", "KILLED", 10)},
          std::vector<Item>{Item("CURRENCY", "HARD", 3)}, std::vector<Item>{Item("BIGNUM", "SOFT", 100)}),
      Def("QUEST_SPEND", EQuestAim::DELTA_MINUS, 2, std::vector<Item>{Item("CURRENCY", "SOFT", 5)}),
      Def("QUEST_HOLD", EQuestAim::ITEM_AMOUNT, 1, std::vector<Item>{Item("GUN", "LEVEL_3", 4)}),
      // Complete at once; its completion reward grants the next quest.
      Def("QUEST_FREE", EQuestAim::DELTA_PLUS, 0, std::nullopt, std::vector<Item>{Item("QUEST", "KILL", 1)}),
      Def("QUEST_HIDDEN", EQuestAim::DELTA_PLUS, -1, std::vector<Item>{Item("ENEMY", "KILLED", 1000)}),
  };
  config->OnEnable();
  return config;
}

class QuestsControllerTest : public engine::testing::RuntimeTest {
 protected:
  // Recording starts before any BeginPlay, so an empty m_events after Begin proves that nothing
  // was raised, not that nobody was listening.
  QuestsControllerTest() {
    m_controller = NewController();
    Record(m_controller);
  }

  // With no initial delay and an interval of one second, one frame of a second gives one tick.
  // Changing either value would shift every test that counts ticks.
  static QuestsController* NewController() {
    auto* controller = engine::SceneObject::Create("Quests")->AddComponent<QuestsController>();
    controller->InitialDelayTimeInSec = 0.0f;
    controller->TickDeltaTimeInSec = 1.0f;
    return controller;
  }

  void Record(QuestsController* a_controller) {
    // The label is captured as a pointer, so it has to outlive the controller's events; string
    // literals do. A null quest, as raised when the priority quest is cleared, is noted as "-".
    const auto note = [this](const char* a_what) {
      return [this, a_what](const QuestPtr& a_quest) { m_events.push_back(std::string(a_what) + " " + (a_quest ? a_quest->Id() : "-")); };
    };
    a_controller->e_onQuestAdd.Add(this, 1, note("add"));
    a_controller->e_onQuestComplete.Add(this, 2, note("complete"));
    a_controller->e_onQuestRemove.Add(this, 3, note("remove"));
    a_controller->e_onQuestProgress.Add(this, 4, note("progress"));
  }

  // Watches the item store; completion rewards go to the reward store, watched as well
  // when a_watchRewards.
  void Begin(const QuestsSaveData* a_save = nullptr, bool a_watchRewards = true, bool a_rewardStore = true) {
    // Watching the reward store lets a completion reward that is itself a quest item grant a
    // quest. With a_watchRewards false, rewards still arrive there but the controller does not
    // react to them.
    std::vector<ItemStore*> stores{&m_items};
    if (a_watchRewards) stores.push_back(&m_rewards);
    m_controller->BeginPlay(m_config, stores, a_rewardStore ? &m_rewards : nullptr, a_save);
  }
  // One second matches the interval set in NewController, so each call stands for one tick.
  void Tick() { Frame(1.0); }
  // Grants a quest and lets it join the active set.
  void Grant(const char* a_id) {
    // Takes the item's id without the quest prefix: Grant("KILL") starts the quest that Get finds
    // as "QUEST_KILL". It needs a running play, because the gain is noticed through the store
    // subscription.
    m_items.Add(Item("QUEST", a_id, 1));
    Tick();
  }
  std::vector<std::string> Ids(const std::vector<QuestPtr>& a_quests) const {
    std::vector<std::string> ids;
    for (const QuestPtr& quest : a_quests) ids.push_back(quest->Id());
    return ids;
  }
  // Looks in the active set only, so -1 also comes back for a quest that has moved to the
  // completed set. The type and id must be one of the quest's targets, since the entry found is
  // dereferenced unchecked.
  std::int32_t Progress(const char* a_questId, const char* a_type, const char* a_id) const {
    const QuestPtr quest = m_controller->Get(a_questId);
    return quest ? quest->state.Get(a_type, a_id)->amount : -1;
  }

  testing::StoredValuesScope m_stored;
  ItemStore m_items;
  ItemStore m_rewards;
  // Built before the constructor body runs. A test may put another config here, as long as it does
  // so before calling Begin.
  std::shared_ptr<QuestsConfig> m_config = MakeConfig();
  QuestsController* m_controller = nullptr;
  std::vector<std::string> m_events;
};

// Follows QUEST_KILL, with its target of 10, through waiting, active, completed and removed,
// checking at each stage what the tick does and what happens immediately.
TEST_F(QuestsControllerTest, GrantedQuestRunsFromItsItemToItsClaim) {
  Begin();
  Tick();
  m_items.Add(Item("QUEST", "KILL", 1));
  // These 4 kills arrive while the quest is still waiting and are lost: progress after the next
  // tick is 0, not 4.
  m_items.Add(Item("ENEMY", "KILLED", 4));
  EXPECT_THAT(Ids(m_controller->WaitingQuests()), ElementsAre("QUEST_KILL"));
  EXPECT_THAT(m_controller->AllQuests(), IsEmpty()) << "a granted quest waits for the next tick";

  Tick();
  EXPECT_THAT(m_events, ElementsAre("add QUEST_KILL"));
  EXPECT_EQ(Progress("QUEST_KILL", "ENEMY", "KILLED"), 0) << "changes before the tick were not counted";

  // The target is 10, so 6 leaves the quest open and the second 6 brings it to 12; the overshoot
  // is kept, not cut to 10. The third gain finds the quest complete, adds nothing and raises no
  // progress event.
  m_items.Add(Item("ENEMY", "KILLED", 6));
  m_items.Add(Item("ENEMY", "KILLED", 6));
  EXPECT_EQ(Progress("QUEST_KILL", "ENEMY", "KILLED"), 12);
  m_items.Add(Item("ENEMY", "KILLED", 6));
  EXPECT_EQ(Progress("QUEST_KILL", "ENEMY", "KILLED"), 12) << "a complete quest counts no more";
  EXPECT_THAT(m_events, ElementsAre("add QUEST_KILL", "progress QUEST_KILL", "progress QUEST_KILL"));
  EXPECT_EQ(m_rewards.Get("CURRENCY", "HARD"), nullptr) << "the reward comes with the move, at the tick";

  // Reads the store from inside the event to prove that the reward is granted before listeners are
  // told. The start value -1 separates a listener that never ran from one that found no reward,
  // which would read 0.
  std::int32_t rewardSeenOnComplete = -1;
  m_controller->e_onQuestComplete.Add(this, 9, [&](const QuestPtr&) { rewardSeenOnComplete = m_rewards.GetCopy("CURRENCY", "HARD").amount; });
  Tick();
  EXPECT_EQ(rewardSeenOnComplete, 3);
  EXPECT_THAT(m_controller->AllQuests(), IsEmpty());
  EXPECT_THAT(Ids(m_controller->CompletedQuests()), ElementsAre("QUEST_KILL"));
  EXPECT_TRUE(m_controller->CompletedQuests()[0]->state.completeRewardClaimed);
  EXPECT_EQ(m_controller->GetCompletedQuestsAmount(), 1);

  m_events.clear();
  EXPECT_EQ(m_controller->ClaimReward("QUEST_KILL"), std::vector<Item>{Item("BIGNUM", "SOFT", 100)});
  EXPECT_THAT(m_events, ElementsAre("remove QUEST_KILL")) << "the claim's own tick removes it";
  EXPECT_EQ(m_controller->GetCompletedQuestsAmount(), 0);
  // A second claim finds no quest and returns nullopt. The 3 HARD from completion stay as they
  // were, and the 100 SOFT never enter a store here because the caller has to grant them.
  EXPECT_EQ(m_controller->ClaimReward("QUEST_KILL"), std::nullopt);
  EXPECT_EQ(m_rewards.GetCopy("CURRENCY", "HARD").amount, 3);
  EXPECT_EQ(m_items.GetCopy("QUEST", "KILL").amount, 1) << "quest items stay in the store";
}

TEST_F(QuestsControllerTest, ClaimMovesAQuestThatCompletedSinceTheLastTick) {
  Begin();
  Grant("KILL");
  m_items.Add(Item("ENEMY", "KILLED", 10));
  // No tick has run since the tenth kill, so QUEST_KILL is complete but still active. The claim
  // moves completed quests before it looks for its own, so even this failing one for QUEST_SPEND
  // moves it.
  EXPECT_EQ(m_controller->ClaimReward("QUEST_SPEND"), std::nullopt);
  EXPECT_THAT(Ids(m_controller->CompletedQuests()), ElementsAre("QUEST_KILL")) << "a refused claim still moves";
  // Drops the add, progress and complete notes so that the next check sees only what the
  // successful claim raises.
  m_events.clear();
  EXPECT_TRUE(m_controller->ClaimReward("QUEST_KILL").has_value());
  EXPECT_THAT(m_events, ElementsAre("remove QUEST_KILL"));
}

// Each case changes a store that already holds QUEST_SPEND's item, and the active set must stay
// exactly that one quest whatever the change.
TEST_F(QuestsControllerTest, OnlyAGainOfAKnownQuestItemGrantsAQuest) {
  struct Case {
    const char* name;
    void (*change)(ItemStore&);
    bool logsMissing;
  };
  // The held amount is 2, so removing 1 is a fall that still leaves the item in place. "QUESTS"
  // shows that the type must match in full, not just begin with "QUEST". Only the unknown id logs
  // an error; the other changes are passed over silently.
  const Case cases[] = {
      {"amount falls", [](ItemStore& a_store) { a_store.Remove("QUEST", "SPEND", 1); }, false},
      {"gained with delta 0", [](ItemStore& a_store) { a_store.Add(Item("QUEST", "HOLD", 0)); }, false},
      {"other type", [](ItemStore& a_store) { a_store.Add(Item("QUESTS", "KILL", 1)); }, false},
      {"no definition", [](ItemStore& a_store) { a_store.Add(Item("QUEST", "NOPE", 1)); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ItemStore store;
    store.Add(Item("QUEST", "SPEND", 2));
    m_controller->EndPlay();
    m_controller->BeginPlay(m_config, {&store}, &m_rewards, nullptr);
    // Lets the play settle before the log is cleared, so an error found afterwards can only come
    // from the change under test.
    Tick();
    m_log.Clear();
    c.change(store);
    Tick();
    EXPECT_THAT(m_controller->WaitingQuests(), IsEmpty());
    EXPECT_THAT(Ids(m_controller->AllQuests()), ElementsAre("QUEST_SPEND"));
    EXPECT_EQ(m_log.Contains("Unable to find the quest: QUEST_NOPE"), c.logsMissing);
    // The store is local to the loop body, so the controller has to unsubscribe before the
    // iteration ends and destroys it.
    m_controller->EndPlay();
  }
}

TEST_F(QuestsControllerTest, QuestGainedAgainWhileActiveStaysOneQuestButIsAnnounced) {
  Begin();
  Grant("SPEND");
  const QuestPtr first = m_controller->Get("QUEST_SPEND");
  // QUEST_SPEND counts only what leaves the store: gaining 10 adds nothing and removing 3 gives
  // progress 3. That is below its target of 5, so the quest stays active for the second grant.
  m_items.Add(Item("CURRENCY", "SOFT", 10));
  m_items.Remove("CURRENCY", "SOFT", 3);
  QuestPtr announced;
  m_controller->e_onQuestAdd.Add(this, 9, [&](const QuestPtr& a_quest) { announced = a_quest; });

  // Two gains before one tick make one waiting entry. At the tick the active quest is kept, and
  // the event carries the newly made object, so a listener that needs the live progress should
  // look the quest up with Get.
  m_items.Add(Item("QUEST", "SPEND", 1));
  m_items.Add(Item("QUEST", "SPEND", 1));
  EXPECT_EQ(m_controller->WaitingQuests().size(), 1u) << "waiting once per id";
  Tick();

  ASSERT_EQ(m_controller->AllQuests().size(), 1u);
  EXPECT_EQ(m_controller->Get("QUEST_SPEND"), first) << "the active quest keeps its object and progress";
  EXPECT_EQ(Progress("QUEST_SPEND", "CURRENCY", "SOFT"), 3);
  ASSERT_NE(announced, nullptr);
  EXPECT_NE(announced, first) << "the add event carries the granted object";
}

// An ITEM_AMOUNT quest mirrors the amount held instead of adding up changes. Joining with 2 guns
// sets progress to 2, which raises a progress event ahead of the add event.
TEST_F(QuestsControllerTest, HeldAmountQuestIsSynchronisedOnAddAndFollowsTheStore) {
  m_items.Add(Item("GUN", "LEVEL_3", 2));
  Begin();
  Tick();
  m_items.Add(Item("QUEST", "HOLD", 1));
  Tick();
  EXPECT_THAT(m_events, ElementsAre("progress QUEST_HOLD", "add QUEST_HOLD")) << "synchronised before it is announced";
  EXPECT_EQ(Progress("QUEST_HOLD", "GUN", "LEVEL_3"), 2);

  // Progress can also fall: 2 minus 1 gives 1, then 5 more give 6. That passes the target of 4,
  // and the next tick moves the quest.
  m_items.Remove("GUN", "LEVEL_3", 1);
  EXPECT_EQ(Progress("QUEST_HOLD", "GUN", "LEVEL_3"), 1);
  m_items.Add(Item("GUN", "LEVEL_3", 5));
  EXPECT_EQ(Progress("QUEST_HOLD", "GUN", "LEVEL_3"), 6);
  Tick();
  EXPECT_THAT(Ids(m_controller->CompletedQuests()), ElementsAre("QUEST_HOLD"));
}

// A tick moves completed quests before it adds waiting ones. The 9 guns complete this quest while
// it is being added, too late for that tick's move, so it stays active and complete until the
// next.
TEST_F(QuestsControllerTest, HeldAmountQuestThatIsCompleteOnAddMovesAtTheNextTick) {
  m_items.Add(Item("GUN", "LEVEL_3", 9));
  Begin();
  Grant("HOLD");
  EXPECT_THAT(Ids(m_controller->AllQuests()), ElementsAre("QUEST_HOLD"));
  EXPECT_TRUE(m_controller->Get("QUEST_HOLD")->Completed());
  Tick();
  EXPECT_THAT(Ids(m_controller->CompletedQuests()), ElementsAre("QUEST_HOLD"));
}

TEST_F(QuestsControllerTest, QuestWithoutRequirementsCompletesAtTheFirstTickAndItsRewardGrantsTheNext) {
  m_items.Add(Item("QUEST", "FREE", 1));
  Begin();
  EXPECT_THAT(Ids(m_controller->AllQuests()), ElementsAre("QUEST_FREE")) << "held quests start active";
  EXPECT_THAT(m_events, IsEmpty()) << "and are not announced";
  // One tick does it all: QUEST_FREE moves, its reward puts a QUEST item into the watched reward
  // store, QUEST_KILL starts waiting and is then added. If waiting quests were added before the
  // move, QUEST_KILL would join one tick later.
  Tick();
  EXPECT_THAT(m_events, ElementsAre("complete QUEST_FREE", "add QUEST_KILL"));
  EXPECT_THAT(Ids(m_controller->AllQuests()), ElementsAre("QUEST_KILL")) << "granted and added in the same tick";
  EXPECT_EQ(m_rewards.GetCopy("QUEST", "KILL").amount, 1);
}

// Holding the reward's item beforehand logs one error but does not stop the grant: 7 held plus 3
// granted makes 10.
TEST_F(QuestsControllerTest, CompletionRewardAlreadyHeldIsReportedAndAddedAllTheSame) {
  m_rewards.Add(Item("CURRENCY", "HARD", 7));
  Begin(nullptr, false);
  Grant("KILL");
  m_items.Add(Item("ENEMY", "KILLED", 10));
  Tick();
  EXPECT_THAT(m_log.Errors(), ElementsAre(HasSubstr("Something went wrong! Complete reward already in store... ")));
  EXPECT_THAT(m_log.Errors()[0], HasSubstr(Item("CURRENCY", "HARD", 3).ToString()));
  EXPECT_EQ(m_rewards.GetCopy("CURRENCY", "HARD").amount, 10);
}

// With a null reward store the completion reward is skipped and completeRewardClaimed stays false.
// The claim does not depend on that flag and still hands back its own list.
TEST_F(QuestsControllerTest, WithoutRewardStoreQuestsStillCompleteAndClaim) {
  Begin(nullptr, false, false);
  Grant("KILL");
  m_items.Add(Item("ENEMY", "KILLED", 10));
  Tick();
  EXPECT_THAT(Ids(m_controller->CompletedQuests()), ElementsAre("QUEST_KILL"));
  EXPECT_FALSE(m_controller->CompletedQuests()[0]->state.completeRewardClaimed);
  EXPECT_EQ(m_rewards.Get("CURRENCY", "HARD"), nullptr);
  EXPECT_TRUE(m_controller->ClaimReward("QUEST_KILL").has_value());
}

// The listener claims from within the grant, so ClaimReward, which itself moves completed quests,
// is entered while a move is under way. The reward must still be 3, not 6, with a single complete
// event before the remove event.
TEST_F(QuestsControllerTest, StoreListenerClaimingDuringTheRewardDoesNotGrantItTwice) {
  m_rewards.e_onItemChange.Add(this, 9, [this](Item& a_item, std::int32_t, bool) {
    if (a_item.id == "HARD") m_controller->ClaimReward("QUEST_KILL");
  });
  Begin(nullptr, false);
  Grant("KILL");
  m_items.Add(Item("ENEMY", "KILLED", 10));
  m_events.clear();
  Tick();
  EXPECT_EQ(m_rewards.GetCopy("CURRENCY", "HARD").amount, 3);
  EXPECT_THAT(m_events, ElementsAre("complete QUEST_KILL", "remove QUEST_KILL"));
}

TEST_F(QuestsControllerTest, SavedQuestsComeBackWithProgressAndFlags) {
  m_items.Add(Item("QUEST", "KILL", 1));
  m_items.Add(Item("QUEST", "SPEND", 1));
  Begin();
  // Leaves one quest in each set for the save: QUEST_KILL reaches 10 of 10 and moves at the tick,
  // QUEST_SPEND counts 2 of 5 and stays active, and QUEST_HOLD is still waiting.
  m_items.Add(Item("ENEMY", "KILLED", 10));
  m_items.Add(Item("CURRENCY", "SOFT", 9));
  m_items.Remove("CURRENCY", "SOFT", 2);
  Tick();  // QUEST_KILL moves to the completed set with its reward
  m_items.Add(Item("QUEST", "HOLD", 1));  // waiting: not stored
  ASSERT_TRUE(m_controller->Save());

  QuestsSaveData record;
  ASSERT_EQ(Persistence::ReadEncrypted(Constants::SaveKeys::QUESTS, record), StoredRead::Loaded);
  // The active quest comes first and the completed one second, though QUEST_KILL was granted
  // earlier. The text is compared whole, so a renamed, added or reordered field in the JSON code
  // fails here.
  EXPECT_EQ(ToJsonText(record),
            R"({"states":[)"
            R"({"id":"QUEST_SPEND","progress":[{"type":"CURRENCY","id":"SOFT","amount":2,"max":5,"TypeIDPair":"CURRENCY_SOFT"}],)"
            R"("completeRewardClaimed":false,"claimRewardClaimed":false},)"
            R"({"id":"QUEST_KILL","progress":[{"type":"ENEMY","id":"KILLED","amount":10,"max":10,"TypeIDPair":"ENEMY_KILLED"}],)"
            R"("completeRewardClaimed":true,"claimRewardClaimed":false}]})");

  m_controller->EndPlay();
  m_stored.Restart();
  m_log.Clear();
  QuestsController* next = NewController();
  const QuestsSaveData stored = Persistence::GetEncrypted<QuestsSaveData>(Constants::SaveKeys::QUESTS);
  next->BeginPlay(m_config, {&m_items, &m_rewards}, &m_rewards, &stored);

  // The quests are rebuilt from the held items, not from the record, which only supplies their
  // states. QUEST_HOLD therefore returns although it was not saved, and QUEST_KILL is active again
  // until the first tick moves it.
  EXPECT_THAT(Ids(next->AllQuests()), ElementsAre("QUEST_HOLD", "QUEST_KILL", "QUEST_SPEND"));
  EXPECT_EQ(next->Get("QUEST_SPEND")->state.Get("CURRENCY", "SOFT")->amount, 2);
  EXPECT_EQ(next->Get("QUEST_HOLD")->state.Get("GUN", "LEVEL_3")->amount, 0) << "not stored: a fresh state";
  Frame(1.0);
  EXPECT_THAT(Ids(next->CompletedQuests()), ElementsAre("QUEST_KILL"));
  // The saved completeRewardClaimed flag prevents a second grant. Without it the amount would be
  // 6, and the error for a reward already held would show in the log.
  EXPECT_EQ(m_rewards.GetCopy("CURRENCY", "HARD").amount, 3) << "its completion reward is not granted again";
  EXPECT_THAT(m_log.Errors(), IsEmpty());
}

TEST_F(QuestsControllerTest, MostRelevantQuest) {
  // Active: KILL (5, complete), SPEND (2), HOLD (1), HIDDEN (-1); completed: FREE (0).
  for (const char* id : {"FREE", "KILL", "SPEND", "HOLD", "HIDDEN"}) m_items.Add(Item("QUEST", id, 1));
  Begin();
  Tick();
  // Completes QUEST_KILL without a tick afterwards, so it is complete but still in the active set,
  // the state that the first and last cases depend on.
  m_items.Add(Item("ENEMY", "KILLED", 10));
  ASSERT_THAT(Ids(m_controller->CompletedQuests()), ElementsAre("QUEST_FREE"));

  struct Case {
    bool includeCompleted;
    const char* exclude;
    const char* expected;  // "" for none
  };
  // Without completed quests, QUEST_KILL's 5 is passed over and QUEST_SPEND's 2 wins. With them,
  // QUEST_FREE wins at priority 0 although QUEST_KILL has 5, since the completed set is searched
  // first and the active set only when it yields nothing.
  const Case cases[] = {
      {false, "", "QUEST_SPEND"},  // a complete active quest is skipped
      {false, "QUEST_SPEND", "QUEST_HOLD"},
      {true, "", "QUEST_FREE"},  // completed quests come first
      {true, "QUEST_FREE", "QUEST_KILL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.exclude) + (c.includeCompleted ? " with completed" : ""));
    const QuestPtr quest = m_controller->GetMostRelevantQuest(c.includeCompleted, c.exclude);
    EXPECT_EQ(quest ? quest->Id() : "", c.expected);
  }
}

TEST_F(QuestsControllerTest, MostRelevantQuestNeverPicksANegativePriorityAndTiesKeepTheFirst) {
  auto config = std::make_shared<QuestsConfig>();
  config->quests = std::vector<std::shared_ptr<QuestData>>{
      Def("QUEST_A", EQuestAim::DELTA_PLUS, 3, std::vector<Item>{Item("X", "X", 1)}),
      Def("QUEST_B", EQuestAim::DELTA_PLUS, 3, std::vector<Item>{Item("X", "X", 1)}),
      Def("QUEST_C", EQuestAim::DELTA_PLUS, -1, std::vector<Item>{Item("X", "X", 1)}),
  };
  config->OnEnable();
  m_config = config;
  for (const char* id : {"A", "B", "C"}) m_items.Add(Item("QUEST", id, 1));
  Begin();
  EXPECT_EQ(m_controller->GetMostRelevantQuest(false, "")->Id(), "QUEST_A");
  EXPECT_EQ(m_controller->GetMostRelevantQuest(false, "QUEST_A")->Id(), "QUEST_B");
  m_controller->EndPlay();
  // Leaves only QUEST_C's item, so the next Begin builds an active set with that quest alone and
  // the earlier A and B do not linger. Its priority of -1 then gives null even with completed
  // quests included.
  m_items.Remove("QUEST", "A", 1);
  m_items.Remove("QUEST", "B", 1);
  Begin();
  EXPECT_EQ(m_controller->GetMostRelevantQuest(true, ""), nullptr);
}

TEST_F(QuestsControllerTest, PriorityQuest) {
  for (const char* id : {"FREE", "SPEND", "HOLD"}) m_items.Add(Item("QUEST", id, 1));
  Begin();
  Tick();  // QUEST_FREE is completed; QUEST_KILL joins from its reward
  m_events.clear();

  m_controller->SetPriorityQuest("QUEST_FREE");  // not active any more
  m_controller->SetPriorityQuest("QUEST_NOPE");
  EXPECT_EQ(m_controller->PriorityQuest(), nullptr);
  EXPECT_THAT(m_events, IsEmpty());

  // A priority quest is returned before the exclusion is looked at, so naming QUEST_HOLD as
  // excluded changes nothing. Once it is cleared, the choice goes back to the highest priority,
  // QUEST_KILL with 5.
  m_controller->SetPriorityQuest("QUEST_HOLD");
  EXPECT_EQ(m_controller->GetMostRelevantQuest(false, "QUEST_HOLD")->Id(), "QUEST_HOLD") << "whatever the exclusion";
  m_controller->SetPriorityQuest("");
  EXPECT_THAT(m_events, ElementsAre("progress QUEST_HOLD", "progress -"));
  EXPECT_EQ(m_controller->GetMostRelevantQuest(false, "")->Id(), "QUEST_KILL");

  m_controller->SetPriorityQuest("QUEST_KILL");
  // The priority quest moves to the completed set here and is still returned with
  // a_inlcudeCompleted false. Only its removal after the claim clears it, and listeners learn of
  // that through the remove event alone.
  m_items.Add(Item("ENEMY", "KILLED", 10));
  Tick();
  EXPECT_EQ(m_controller->GetMostRelevantQuest(false, "")->Id(), "QUEST_KILL") << "a completed priority quest stays";
  m_events.clear();
  m_controller->ClaimReward("QUEST_KILL");
  EXPECT_EQ(m_controller->PriorityQuest(), nullptr);
  EXPECT_THAT(m_events, ElementsAre("remove QUEST_KILL")) << "cleared on removal without a progress event";
}

TEST_F(QuestsControllerTest, EndPlayStopsCountingAndTicking) {
  m_items.Add(Item("QUEST", "KILL", 1));
  Begin();
  m_controller->EndPlay();
  m_items.Add(Item("ENEMY", "KILLED", 10));
  m_items.Add(Item("QUEST", "SPEND", 1));
  Tick();
  Tick();
  // The value 0 rather than -1 shows that the quest is still in the active set: EndPlay cuts the
  // subscriptions and the ticking but keeps the quests.
  EXPECT_EQ(Progress("QUEST_KILL", "ENEMY", "KILLED"), 0);
  EXPECT_THAT(m_controller->WaitingQuests(), IsEmpty());
  EXPECT_THAT(m_controller->CompletedQuests(), IsEmpty());

  // A controller that never began has no config and no stores, and ending it or claiming from it
  // must still work.
  QuestsController* unstarted = NewController();
  unstarted->EndPlay();
  EXPECT_EQ(unstarted->GetCompletedQuestsAmount(), 0);
  EXPECT_EQ(unstarted->ClaimReward("QUEST_KILL"), std::nullopt);
}

// If the first play's subscriptions survived the second BeginPlay, the 3 kills would be counted
// twice and give 6.
TEST_F(QuestsControllerTest, SecondBeginPlayCountsEachChangeOnce) {
  m_items.Add(Item("QUEST", "KILL", 1));
  Begin();
  Begin();
  m_items.Add(Item("ENEMY", "KILLED", 3));
  EXPECT_EQ(Progress("QUEST_KILL", "ENEMY", "KILLED"), 3);
  EXPECT_THAT(m_log.Errors(), IsEmpty());
}

}  // namespace
}  // namespace Ferrule
