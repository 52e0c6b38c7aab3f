/*
 * Turns quest items held in the listened stores into running quests and moves them between three
 * sets: waiting, active and completed. Store changes reach OnItemChange, which counts them on
 * active quests and queues a quest for a gained quest item. TickRoutine does the moves: completed
 * quests are rewarded and leave the active set, claimed ones are dropped, waiting ones join.
 * Listeners may call ClaimReward, which runs these steps again inside the first run, so walks that
 * raise events use copies of the sets.
 */
#include "framework/quests/quests_controller.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "framework/persistence/persistence.h"
#include "framework/persistence/save_keys.h"
#include "framework/quests/quests_json.h"
#include "framework/quests/quests_statics.h"
#include "platform/engine/log/log.h"

namespace Ferrule {
namespace {

// The quest's address serves as the tag under which ToggleSubsToQuest adds its listeners and finds
// them again for removal.
std::uintptr_t QuestTag(const Quest* a_quest) { return reinterpret_cast<std::uintptr_t>(a_quest); }

}  // namespace

void QuestsController::BeginPlay(std::shared_ptr<QuestsConfig> a_config, std::vector<ItemStore*> a_storesToListen,
                                 ItemStore* a_storeForCompletionReward, const QuestsSaveData* a_saveData) {
  // A second start would otherwise count every store change twice.
  EndPlay();
  m_config = std::move(a_config);
  m_stores = std::move(a_storesToListen);
  // Null stores are dropped once here; the later walks over m_stores use each pointer unchecked.
  std::erase(m_stores, nullptr);
  m_completionRewardStore = a_storeForCompletionReward;
  m_quests.Clear();
  m_completedQuests.Clear();
  m_addQuests.Clear();
  m_priorityQuest.reset();

  ToggleSubsToStores(true);

  for (ItemStore* store : m_stores) {
    const ItemStore::IdMap* questItems = store->Get(QUEST_ITEM_TYPE);
    if (!questItems) continue;
    std::vector<std::string> keys;
    for (const auto& [id, item] : *questItems) {
      if (item && item->amount > 0) keys.push_back(item->TypeIDPair());
    }
    std::sort(keys.begin(), keys.end());  // the same order on every run
    for (const std::string& key : keys) {
      const QuestPtr quest = MakeQuest(key, a_saveData);
      // When two stores hold the same quest item, the quest made for the first store stays and the
      // second is discarded before it gets any listeners.
      if (!quest || !m_quests.Add(quest)) continue;
      ToggleSubsToQuest(quest, true);
    }
  }

  ToggleTickCoroutine(true);
}

void QuestsController::EndPlay() {
  ToggleTickCoroutine(false);
  // Has to come before the list is cleared, since it walks m_stores to find the stores to leave.
  // The quest sets are kept, so Save still has them after the end of play.
  ToggleSubsToStores(false);
  m_stores.clear();
}

bool QuestsController::Save() const {
  QuestsSaveData data;
  for (const QuestPtr& quest : m_quests.Items()) data.Add(*quest);
  // Completed quests are stored too: their state carries the marks that keep rewards from being
  // granted or claimed again after loading.
  for (const QuestPtr& quest : m_completedQuests.Items()) data.Add(*quest);
  return Persistence::SaveEncrypted(Constants::SaveKeys::QUESTS, data);
}

std::optional<std::vector<Item>> QuestsController::ClaimReward(std::string_view a_questId) {
  // A quest that reached its target since the last tick is still in the active set; moving it
  // first lets it be claimed right away.
  MoveCompletedQuests();
  QuestPtr claimed;
  for (const QuestPtr& quest : m_completedQuests.Items()) {
    if (quest->Id() == a_questId && !quest->state.claimRewardClaimed) {
      claimed = quest;
      break;
    }
  }
  if (!claimed) return std::nullopt;
  claimed->state.claimRewardClaimed = true;
  // Removes the claimed quest and raises its events before the reward is returned. The local
  // pointer keeps the quest alive for the last line. The result is also empty when the definition
  // has no claim reward.
  TickRoutine();
  return claimed->data.claimReward;
}

QuestsController::QuestPtr QuestsController::Get(std::string_view a_id) const { return m_quests.Find(a_id); }

QuestsController::QuestPtr QuestsController::GetMostRelevantQuest(bool a_inlcudeCompleted,
                                                                  std::string_view a_excludeQuest) const {
  // A quest set by SetPriorityQuest wins before the exclusion and the completion filter are looked
  // at.
  if (m_priorityQuest) return m_priorityQuest;
  const auto excluded = [a_excludeQuest](const QuestPtr& a_quest) {
    return !a_excludeQuest.empty() && a_quest->Id() == a_excludeQuest;
  };
  if (a_inlcudeCompleted) {
    QuestPtr best;
    std::int32_t bestPriority = -1;
    for (const QuestPtr& quest : m_completedQuests.Items()) {
      // Only a strictly higher priority replaces the best, so on a tie the quest that joined first
      // stays: of 2, 5, 5 the second is chosen. Starting at -1 lets priority 0 win.
      if (excluded(quest) || quest->data.priority <= bestPriority) continue;
      best = quest;
      bestPriority = quest->data.priority;
    }
    // A completed quest found here wins over active ones of higher priority.
    if (best) return best;
  }
  QuestPtr best;
  std::int32_t bestPriority = -1;
  for (const QuestPtr& quest : m_quests.Items()) {
    if (excluded(quest) || (!a_inlcudeCompleted && quest->Completed())) continue;
    if (quest->data.priority <= bestPriority) continue;
    best = quest;
    bestPriority = quest->data.priority;
  }
  return best;
}

void QuestsController::SetPriorityQuest(std::string_view a_questId) {
  if (a_questId.empty()) {
    m_priorityQuest.reset();
    // Listeners get null when the priority quest is cleared, so they must accept it.
    e_onQuestProgress.Raise(nullptr);
    return;
  }
  QuestPtr quest = Get(a_questId);
  // An id that is not active leaves the current priority quest in place.
  if (!quest) return;
  m_priorityQuest = std::move(quest);
  const QuestPtr priority = m_priorityQuest;  // a listener may change the member
  e_onQuestProgress.Raise(priority);
}

void QuestsController::CompleteRewardClaimed(const Quest& a_quest) {
  // Looks only in the completed set; a quest that is still active is not marked.
  if (const QuestPtr completed = m_completedQuests.Find(a_quest.Id())) completed->state.completeRewardClaimed = true;
}

void QuestsController::TickRoutine() {
  // Completion is handled before waiting quests join, so a quest that arrives complete is moved by
  // a later pass.
  MoveCompletedQuests();
  RemoveClaimedQuests();
  AddWaitingQuests();
}

void QuestsController::OnItemChange(Item& a_current, std::int32_t a_delta, bool /*a_newItem*/) {
  // Walk a copy: a listener of the quests' events may claim a quest and change the set.
  const std::vector<QuestPtr> active = m_quests.Items();
  for (const QuestPtr& quest : active) {
    // A complete quest stops counting here even before the tick moves it, so an ITEM_AMOUNT quest
    // stays complete when the items are spent.
    if (!quest->Completed()) quest->ItemChange(a_current, a_delta);
  }
  // Only a gain of a quest item grants a quest. It waits in m_addQuests, and changes made until it
  // joins are not counted on it.
  if (a_current.type != QUEST_ITEM_TYPE || a_delta <= 0) return;
  const std::string key = a_current.TypeIDPair();
  if (m_addQuests.Contains(key)) return;
  const QuestPtr quest = MakeQuest(key, nullptr);
  if (!quest) return;
  ToggleSubsToQuest(quest, true);
  m_addQuests.Add(quest);
}

void QuestsController::ToggleSubsToStores(bool a_on) {
  for (ItemStore* store : m_stores) {
    if (a_on) {
      store->e_onItemChange.Add(this, &QuestsController::OnItemChange);
    } else {
      store->e_onItemChange.Remove(this, &QuestsController::OnItemChange);
    }
  }
}

void QuestsController::ToggleSubsToQuest(const QuestPtr& a_quest, bool a_on) {
  const std::uintptr_t tag = QuestTag(a_quest.get());
  // Removing first means that switching on twice leaves one listener, not two.
  a_quest->e_onQuestProgressUpdate.Remove(this, tag);
  a_quest->e_onQuestComplete.Remove(this, tag);
  if (!a_on) return;
  // The quest's events hold the quest weakly, so they keep no quest alive.
  const std::weak_ptr<Quest> weak = a_quest;
  a_quest->e_onQuestProgressUpdate.Add(this, tag, [this, weak](Quest&, Item&, std::int32_t) {
    if (const QuestPtr quest = weak.lock()) OnQuestProgress(quest);
  });
  a_quest->e_onQuestComplete.Add(this, tag, [this, weak](Quest&) {
    if (const QuestPtr quest = weak.lock()) OnQuestComplete(quest);
  });
}

void QuestsController::OnQuestProgress(const QuestPtr& a_quest) { e_onQuestProgress.Raise(a_quest); }

// The progress that reached the target was relayed just before, as a quest raises that event
// first; nothing after it is relayed.
void QuestsController::OnQuestComplete(const QuestPtr& a_quest) { ToggleSubsToQuest(a_quest, false); }

QuestsController::QuestPtr QuestsController::MakeQuest(std::string_view a_id, const QuestsSaveData* a_saveData) {
  if (!m_config) {
    engine::Log::Error("Unable to find the quest: " + std::string(a_id), this);
    return nullptr;
  }
  const std::shared_ptr<QuestData> data = m_config->GetQuestData(a_id, true);
  // An unknown id gives null data, for which CreateQuest returns null, so callers check the
  // result.
  return QuestsStatics::CreateQuest(data.get(), a_saveData, Random());
}

void QuestsController::MoveCompletedQuests() {
  std::vector<QuestPtr> moved;
  const std::vector<QuestPtr> active = m_quests.Items();
  for (const QuestPtr& quest : active) {
    if (!quest->Completed()) continue;
    // Must come before the grant: CompleteRewardClaimed searches the completed set and would
    // otherwise leave the reward unmarked.
    m_completedQuests.Add(quest);
    GrantCompleteReward(*quest);
    moved.push_back(quest);
  }
  // Every reward of the tick is granted before the first event.
  for (const QuestPtr& quest : moved) {
    // A listener that claimed inside an earlier event has moved the rest already.
    if (m_quests.Remove(quest->Id())) e_onQuestComplete.Raise(quest);
  }
}

void QuestsController::RemoveClaimedQuests() {
  const std::vector<QuestPtr> completed = m_completedQuests.Items();
  for (const QuestPtr& quest : completed) {
    // A listener that claims another quest causes a nested pass that removes it; Remove then fails
    // here and the event is not raised twice.
    if (!quest->state.claimRewardClaimed || !m_completedQuests.Remove(quest->Id())) continue;
    if (m_priorityQuest && m_priorityQuest->Id() == quest->Id()) m_priorityQuest.reset();
    e_onQuestRemove.Raise(quest);
  }
}

void QuestsController::AddWaitingQuests() {
  // Taken first: quests granted by a listener during the walk wait for the next tick.
  const std::vector<QuestPtr> waiting = m_addQuests.Take();
  for (const QuestPtr& quest : waiting) {
    m_quests.Add(quest);
    // Runs before the add event so that its listeners see the amounts already held. Other aims
    // count only changes and ignore what was there before.
    if (quest->data.aim == QuestData::EQuestAim::ITEM_AMOUNT) Synchronise(quest);
    e_onQuestAdd.Raise(quest);
  }
}

void QuestsController::GrantCompleteReward(const Quest& a_quest) {
  // Without a reward store the quest stays unmarked.
  if (!m_completionRewardStore || a_quest.state.completeRewardClaimed) return;
  ItemStore& store = *m_completionRewardStore;
  const std::optional<std::vector<Item>> reward = a_quest.data.completeReward;
  if (reward) {
    for (const Item& item : *reward) {
      // A reward already present is only reported; it is still added below.
      if (store.Has(item.type, item.id, 1)) {
        engine::Log::Error(fmt::format("Something went wrong! Complete reward already in store... {}", item.ToString()), this);
      }
    }
  }
  // Marked before the items go in: a store listener that claims would otherwise grant it twice.
  CompleteRewardClaimed(a_quest);
  if (reward) store.Add(*reward, false);
}

void QuestsController::Synchronise(const QuestPtr& a_quest) {
  // Copies: the quest's listeners may change the stores while it counts.
  std::vector<Item> held;
  for (const ItemStore* store : m_stores) {
    const ItemStore::TypeMap* types = store->Data();
    if (!types) continue;
    for (const auto& [type, ids] : *types) {
      if (!ids) continue;
      for (const auto& [id, item] : *ids) {
        if (item) held.push_back(*item);
      }
    }
  }
  // A delta of 0 is enough, because ITEM_AMOUNT reads the amount: an item held as 5 sets the
  // progress to 5. Items the quest does not watch are dropped by ItemChange.
  for (const Item& item : held) a_quest->ItemChange(item, 0);
}

}  // namespace Ferrule
