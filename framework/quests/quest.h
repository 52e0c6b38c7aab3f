#pragma once
// Quest: a quest in play: its own copies of the definition and the progress state, and the
// counting of item changes toward its targets. Progress is not capped at the target.
//
// Events: e_onQuestProgressUpdate (the quest, the progress item that changed, the amount now
// held for ITEM_AMOUNT or the size of the counted change otherwise) after every counted
// change, then e_onQuestComplete once the state is complete. A quest keeps counting when
// told to after completion; its controller stops telling it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "framework/items/item.h"
#include "framework/quests/quest_data.h"
#include "framework/quests/quest_state.h"
#include "platform/engine/events/event.h"

namespace Ferrule {

class Quest {
 public:
  engine::Event<Quest&, Item&, std::int32_t> e_onQuestProgressUpdate;
  engine::Event<Quest&> e_onQuestComplete;

  QuestData data;
  QuestState state;

  Quest() = default;
  // Copies of the definition and the state; the events' listeners are not copied.
  Quest(const QuestData& a_data, const QuestState& a_state) : data(a_data), state(a_state) {}

  const std::string& Id() const { return data.id; }
  // The id without the "QUEST_" in front of the quest item's id; empty for a shorter id.
  std::string IdWithoutPrefix() const;
  bool Completed() const { return state.IsComplete(); }

  // Counts one change of a watched item; a_current is the stored item after the change.
  // Items without a progress entry are ignored.
  void ItemChange(const Item& a_current, std::int32_t a_delta);
  // The progress of a_item's type and id becomes a_amount, or grows by a_delta (saturating
  // at the 32-bit range). An item without a progress entry logs an error and raises nothing.
  void SetProgress(const Item& a_item, std::int32_t a_amount);
  void UpdateProgress(const Item& a_item, std::int32_t a_delta);

  // Quests are equal when their ids are.
  bool operator==(const Quest& a_other) const { return Id() == a_other.Id(); }

 private:
  Item* ProgressItemOrLog(const Item& a_item);
  void AfterProgress(Item& a_progress, std::int32_t a_number);
};

}  // namespace Ferrule

template <>
struct std::hash<Ferrule::Quest> {
  std::size_t operator()(const Ferrule::Quest& a_quest) const noexcept { return std::hash<std::string>()(a_quest.Id()); }
};
