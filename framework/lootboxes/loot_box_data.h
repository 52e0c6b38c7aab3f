#pragma once
// LootBoxData: one loot box: a definition, a slot of the slot template, or the box in a
// player's slot. It opens on real UTC time: timeLabel is when opening started (moved back
// by speed-ups), openConditions.max the opening time and openConditions.amount the whole
// seconds counted so far. A box whose id begins with "SUPPLY" is a supply box.
// LootBoxStoreData: the player's row of slots (null for an empty one) and how many boxes
// other than supply boxes may open at once.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/items/item.h"
#include "platform/engine/clock/date_time.h"

namespace Ferrule {

struct LootBoxData {
  enum class EState : std::int32_t { NONE = 0, NEW = 1, IDLE = 2, OPENING = 3, READY_TO_OPEN = 4 };

  std::string id;
  Item openConditions;
  std::string gachaId;  // the gacha box or multi-box it opens into
  EState state = EState::NONE;
  engine::DateTime timeLabel;  // UTC; the empty date while unset
  std::int32_t rewardAmount = 0;  // draws per opening

  bool IsSupply() const;
  bool HasStartTime() const { return timeLabel != engine::DateTime(); }

  // A new copy of a_source, or a new empty box when there is none.
  static std::shared_ptr<LootBoxData> CopyOf(const LootBoxData* a_source) {
    return std::make_shared<LootBoxData>(a_source ? *a_source : LootBoxData());
  }
};

// A slot is empty when it holds no box or a box with an empty id.
inline bool IsEmpty(const LootBoxData* a_box) { return !a_box || a_box->id.empty(); }

struct LootBoxStoreData {
  std::vector<std::shared_ptr<LootBoxData>> slots;
  std::int32_t simultaneousOpeningBoxesCount = 0;
};

}  // namespace Ferrule
