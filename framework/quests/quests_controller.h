#pragma once
// QuestsController: runs the quests granted as items. A quest enters play when an item of
// type "QUEST" is gained in one of the watched stores; it counts the changes of the watched
// items toward its targets; once complete it is moved, on the next tick, to the completed
// set and its completion reward goes to the completion-reward store; the owner claims it
// (ClaimReward hands back the claim reward for the owner to grant) and it is removed.
//
// Sets: active (counting), completed (waiting for a claim) and waiting (granted since the
// last tick; counting nothing yet), each unique by quest id and walked in the order quests
// joined. They change only on a tick and in ClaimReward; store events change progress and
// the waiting set only.
//
// Rules for the owner:
// - The watched stores and the completion-reward store must outlive the play: call EndPlay
//   before destroying them.
// - Read the record with Persistence::GetEncrypted<QuestsSaveData>(SaveKeys::QUESTS) and pass
//   it to BeginPlay; call Save when the quests should be kept. Nothing saves on its own.
// - The controller never removes quest items from the stores: a quest whose item is still
//   held after its removal is made again, with a fresh state, at the next BeginPlay.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/core/random_source.h"
#include "framework/items/item_store.h"
#include "framework/quests/quest.h"
#include "framework/quests/quest_set.h"
#include "framework/quests/quests_config.h"
#include "framework/quests/quests_save_data.h"
#include "framework/ticking/with_ticking_coroutine.h"
#include "platform/engine/events/event.h"

namespace Ferrule {

class QuestsController : public WithTickingCoroutine {
 public:
  using QuestPtr = std::shared_ptr<Quest>;

  static constexpr std::string_view QUEST_ITEM_TYPE = "QUEST";

  // A quest was added to the active set at a tick (with the object that was granted, also
  // when a quest of its id was already active).
  engine::Event<const QuestPtr&> e_onQuestAdd;
  // A quest moved to the completed set; its completion reward has been granted.
  engine::Event<const QuestPtr&> e_onQuestComplete;
  // A claimed quest left the completed set.
  engine::Event<const QuestPtr&> e_onQuestRemove;
  // A quest counted progress, or the priority quest changed (null when it was cleared).
  engine::Event<const QuestPtr&> e_onQuestProgress;

  // Subscribes to the stores, puts a quest for every quest item they hold straight into the
  // active set (with its state from a_saveData when it holds one), and starts ticking with
  // the component's interval and initial delay. a_storeForCompletionReward and a_saveData
  // may be null. A second call first ends the previous play.
  void BeginPlay(std::shared_ptr<QuestsConfig> a_config, std::vector<ItemStore*> a_storesToListen,
                 ItemStore* a_storeForCompletionReward, const QuestsSaveData* a_saveData);
  // Stops ticking and unsubscribes from the stores; the quests stay as they are.
  void EndPlay();
  // Stores the active quests' states, then the completed ones', under SaveKeys::QUESTS;
  // quests still waiting are not written. True once committed.
  bool Save() const;

  // The claim reward of the completed, unclaimed quest a_questId (after moving the quests
  // that completed since the last tick), which is then marked claimed and removed by an
  // immediate tick. None, with nothing changed, when there is no such quest (or it has no
  // claim reward list). The caller grants the items.
  std::optional<std::vector<Item>> ClaimReward(std::string_view a_questId);
  // The active quest of that id, or null.
  QuestPtr Get(std::string_view a_id) const;
  // The priority quest when one is set; else, with a_inlcudeCompleted, the completed quest
  // of the highest priority; else the active quest of the highest priority that is not
  // complete (or complete as well, with a_inlcudeCompleted). a_excludeQuest (when not empty)
  // is never picked but as the priority quest; ties keep the quest that joined first;
  // negative priorities are never picked. Null when nothing qualifies.
  QuestPtr GetMostRelevantQuest(bool a_inlcudeCompleted, std::string_view a_excludeQuest) const;
  // An empty id clears the priority quest, the id of an active quest makes it the priority
  // quest; both raise e_onQuestProgress with the new priority quest. Other ids do nothing.
  void SetPriorityQuest(std::string_view a_questId);
  // The number of completed quests not yet removed after a claim.
  int GetCompletedQuestsAmount() const { return static_cast<int>(m_completedQuests.Size()); }
  // Marks the completion reward of the completed quest of a_quest's id as added.
  void CompleteRewardClaimed(const Quest& a_quest);

  const std::vector<QuestPtr>& AllQuests() const { return m_quests.Items(); }
  const std::vector<QuestPtr>& CompletedQuests() const { return m_completedQuests.Items(); }
  const std::vector<QuestPtr>& WaitingQuests() const { return m_addQuests.Items(); }
  const QuestPtr& PriorityQuest() const { return m_priorityQuest; }

  // Fresh targets are drawn from a_random, which must outlive its use here; null goes back
  // to the program's source.
  void SetRandom(RandomSource* a_random) { m_random = a_random; }

 protected:
  void TickRoutine() override;

 private:
  void OnItemChange(Item& a_current, std::int32_t a_delta, bool a_newItem);
  void ToggleSubsToStores(bool a_on);
  void ToggleSubsToQuest(const QuestPtr& a_quest, bool a_on);
  void OnQuestProgress(const QuestPtr& a_quest);
  void OnQuestComplete(const QuestPtr& a_quest);
  QuestPtr MakeQuest(std::string_view a_id, const QuestsSaveData* a_saveData);

  void MoveCompletedQuests();
  void RemoveClaimedQuests();
  void AddWaitingQuests();
  void GrantCompleteReward(const Quest& a_quest);
  void Synchronise(const QuestPtr& a_quest);

  RandomSource& Random() const { return m_random ? *m_random : RandomSource::Default(); }

  std::shared_ptr<QuestsConfig> m_config;
  std::vector<ItemStore*> m_stores;
  ItemStore* m_completionRewardStore = nullptr;
  QuestSet m_quests;
  QuestSet m_completedQuests;
  QuestSet m_addQuests;
  QuestPtr m_priorityQuest;
  RandomSource* m_random = nullptr;
};

}  // namespace Ferrule
