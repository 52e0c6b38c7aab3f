#pragma once
// QuestsStatics: making a quest in play from its definition.

#include <memory>

#include "framework/core/random_source.h"
#include "framework/quests/quest.h"
#include "framework/quests/quests_save_data.h"

namespace Ferrule {

class QuestsStatics {
 public:
  // Null without a definition. Otherwise a new quest with a copy of the definition and the
  // stored state of its id from a_saveData when there is one, else a fresh state whose
  // ranged targets are drawn from a_random.
  static std::shared_ptr<Quest> CreateQuest(const QuestData* a_data, const QuestsSaveData* a_saveData,
                                            RandomSource& a_random = RandomSource::Default());
};

}  // namespace Ferrule
