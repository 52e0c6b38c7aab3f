#pragma once
// QuestState: the progress of one quest, which is also its stored form. Each progress item
// has the type and id of a requirement, the progress so far in `amount` and the target in
// `max`. A quest is complete when it has no progress list or every progress item reached
// its target, so a quest without requirements is complete at once.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/random_source.h"
#include "framework/items/item.h"
#include "framework/quests/quest_data.h"

namespace Ferrule {

struct QuestState {
  std::string id;
  std::optional<std::vector<Item>> progress;
  bool completeRewardClaimed = false;  // the completion reward has been added
  bool claimRewardClaimed = false;     // the claim reward has been handed out

  QuestState() = default;
  // A fresh state: progress 0 toward each requirement's target, in requirement order. A
  // target with a range is drawn from a_random (the program's by default).
  explicit QuestState(const QuestData& a_data, RandomSource& a_random = RandomSource::Default());

  bool IsComplete() const;
  // The first progress item of that type and id, or null.
  Item* Get(std::string_view a_type, std::string_view a_id);
  const Item* Get(std::string_view a_type, std::string_view a_id) const;
  bool Has(const Item& a_item) const { return Get(a_item.type, a_item.id) != nullptr; }
};

}  // namespace Ferrule
