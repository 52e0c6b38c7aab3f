#pragma once
// QuestData: one authored quest definition. A quest is granted by an item of type "QUEST";
// its id is that item's key ("QUEST_" + the item's id). Each requirement names an item to
// watch and its target: `amount`, or, when `max` is above 0, a target drawn from
// [amount, max). How a change of a watched item counts is the definition's aim.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/items/item.h"

namespace Ferrule {

struct QuestData {
  enum class EQuestAim {
    DELTA_PLUS = 0,   // only gains count, by their size
    DELTA_MINUS = 1,  // only losses count, by their size
    ITEM_AMOUNT = 2,  // the progress is the amount held
  };

  std::string id;
  std::int32_t priority = 0;  // higher wins the most relevant quest; negative is never chosen
  std::string icon;           // for screens
  EQuestAim aim = EQuestAim::DELTA_PLUS;
  std::optional<std::vector<Item>> requirements;
  std::optional<std::vector<Item>> claimReward;     // handed back to the owner by a claim
  std::optional<std::vector<Item>> completeReward;  // added to the completion-reward store
  std::string payload;                              // free data for the owner

  // A copy of a_source (lists copied item by item, an absent list staying absent), or the
  // empty definition when there is none.
  static QuestData CopyOf(const QuestData* a_source) { return a_source ? *a_source : QuestData(); }
};

}  // namespace Ferrule
