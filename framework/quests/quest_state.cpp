/*
 * Builds a quest's progress entries from its requirements and answers lookups and the completion
 * test over them.
 */
#include "framework/quests/quest_state.h"

#include <algorithm>

namespace Ferrule {

QuestState::QuestState(const QuestData& a_data, RandomSource& a_random) : id(a_data.id) {
  if (!a_data.requirements) return;
  progress.emplace();
  progress->reserve(a_data.requirements->size());
  for (const Item& requirement : *a_data.requirements) {
    // The copy keeps the type and id; the amount becomes the target in max and is then zeroed.
    // Amount 5 with max 8 gives a target of 5, 6 or 7, and with max 0 it gives 5.
    Item entry = requirement;
    // An empty range (max not above amount) draws nothing sensible; the random source gives
    // its lower end, the plain amount.
    entry.max = requirement.max > 0 ? a_random.RangeInt(requirement.amount, requirement.max) : requirement.amount;
    entry.amount = 0;
    progress->push_back(std::move(entry));
  }
}

bool QuestState::IsComplete() const {
  if (!progress) return true;
  // An empty list passes as well.
  return std::all_of(progress->begin(), progress->end(), [](const Item& a_item) { return a_item.amount >= a_item.max; });
}

Item* QuestState::Get(std::string_view a_type, std::string_view a_id) {
  return const_cast<Item*>(static_cast<const QuestState*>(this)->Get(a_type, a_id));
}

const Item* QuestState::Get(std::string_view a_type, std::string_view a_id) const {
  if (!progress) return nullptr;
  for (const Item& item : *progress) {
    if (item.type == a_type && item.id == a_id) return &item;
  }
  return nullptr;
}

}  // namespace Ferrule
