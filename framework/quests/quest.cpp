/*
 * Turns changes of stored items into quest progress and tells listeners about it. ItemChange picks
 * by the aim between setting the progress and adding to it; both ways look up the entry, write it
 * and end in AfterProgress, so listeners see the new amount. Completion is tested after the
 * progress event, on the state as those listeners left it.
 */
#include "framework/quests/quest.h"

#include "platform/engine/log/log.h"

namespace Ferrule {
namespace {

constexpr std::size_t kQuestPrefixLength = 6;  // "QUEST_"

}  // namespace

std::string Quest::IdWithoutPrefix() const {
  return Id().size() > kQuestPrefixLength ? Id().substr(kQuestPrefixLength) : std::string();
}

void Quest::ItemChange(const Item& a_current, std::int32_t a_delta) {
  // Without this check every change of an unwatched item would reach ProgressItemOrLog and log an
  // error.
  if (!state.Has(a_current)) return;
  switch (data.aim) {
    case QuestData::EQuestAim::ITEM_AMOUNT:
      SetProgress(a_current, a_current.amount);
      break;
    case QuestData::EQuestAim::DELTA_MINUS:
      if (a_delta < 0) {
        // The size of the smallest 32-bit value does not fit in 32 bits.
        const std::int64_t loss = -static_cast<std::int64_t>(a_delta);
        UpdateProgress(a_current, SaturateItemAmount(loss, [] { return std::string("quest loss"); }));
      }
      break;
    case QuestData::EQuestAim::DELTA_PLUS:
      if (a_delta > 0) UpdateProgress(a_current, a_delta);
      break;
  }
}

void Quest::SetProgress(const Item& a_item, std::int32_t a_amount) {
  Item* progress = ProgressItemOrLog(a_item);
  if (!progress) return;
  progress->amount = a_amount;
  AfterProgress(*progress, a_amount);
}

void Quest::UpdateProgress(const Item& a_item, std::int32_t a_delta) {
  Item* progress = ProgressItemOrLog(a_item);
  if (!progress) return;
  const std::int64_t sum = static_cast<std::int64_t>(progress->amount) + a_delta;
  // The sum is made in 64 bits so that it cannot overflow before it is clamped: 2147483647 + 5
  // stays at 2147483647.
  progress->amount = SaturateItemAmount(sum, [this] { return "progress of " + Id(); });
  AfterProgress(*progress, a_delta);
}

Item* Quest::ProgressItemOrLog(const Item& a_item) {
  Item* progress = state.Get(a_item.type, a_item.id);
  if (!progress) engine::Log::Error("Quest -> unable to update progress -> there is no progress items has been initialized");
  return progress;
}

void Quest::AfterProgress(Item& a_progress, std::int32_t a_number) {
  e_onQuestProgressUpdate.Raise(*this, a_progress, a_number);
  if (Completed()) e_onQuestComplete.Raise(*this);
}

}  // namespace Ferrule
