#pragma once
// LootBoxController: the player's row of loot box slots. Boxes are put into free slots, tapped
// from new to idle, opened on a real-time timer (which speed-ups shorten) and, once ready,
// opened into gacha rewards that the reward event hands to its listener, which grants them.
// Supply boxes live in their own slots: after each opening they start their timer again and
// they never count against the limit of boxes opening at once.
//
// Rules callers rely on:
// - Set `data` and `gacha` before BeginPlay. BeginPlay restores the stored row (or makes a
//   new one from the slot template), raises e_onInitDone and stores the row; it does not
//   start the timer: call ToggleTickCoroutine(true) for that.
// - Every change of the row is an update: e_onUpdate is raised with the row, then the row
//   is stored under SAVE_FILE_KEY. An operation that fails logs why and changes nothing.
// - Opening time is counted on UTC time, so it runs on while the game is closed; the count
//   is refreshed by the timer once a second of game time and by speed-ups.
// - Rewards are not added to any store here.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/items/item.h"
#include "framework/lootboxes/gacha.h"
#include "framework/lootboxes/loot_box_config.h"
#include "framework/lootboxes/loot_box_data.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/events/event.h"
#include "platform/engine/routines/routine.h"

namespace Ferrule {

using OnLootBoxUpdate = engine::Event<const LootBoxStoreData& /*PlayerBoxes*/>;
// The opened box, the number of openings and the rewards (none when the gacha has no box
// of the box's gacha id).
using OnLootBoxReward = engine::Event<const LootBoxData& /*boxData*/, std::int32_t /*Amount*/,
                                      const std::optional<std::vector<Item>>& /*Reward*/>;

class LootBoxController : public engine::Component {
 public:
  static constexpr std::string_view SAVE_FILE_KEY = "LootBoxesSaveKey";

  OnLootBoxUpdate e_onInitDone;
  OnLootBoxUpdate e_onUpdate;
  OnLootBoxReward e_onLootBoxOpenReward;

  std::shared_ptr<const LootBoxConfigSO> data;
  engine::Ref<GACHA> gacha;

  // The player's row; none before BeginPlay.
  const std::optional<LootBoxStoreData>& PlayerBoxes() const { return m_playerBoxes; }

  void BeginPlay();
  // Starts or stops the timer. Starting while one is recorded (running, or ended because the
  // object went inactive) is refused with "Tick Coroutine is already running!"; stopping
  // without one logs "Unable to stop coroutine: Tick Coroutine is not running!".
  void ToggleTickCoroutine(bool a_on);
  bool TickCoroutineRecorded() const { return m_tickRoutine.has_value(); }

  // The one action of a tap on a slot, by the box's state: NEW becomes IDLE, IDLE starts
  // opening, OPENING is sped up by a_amount seconds, READY_TO_OPEN opens as a single box.
  void BoxAction(int a_slotIndex, int a_amount);
  // A copy of the definition (as NEW) in the first free slot; its index, or -1 (logged) when
  // there is no such definition or no free slot.
  int AddBox(std::string_view a_newBoxId);

  // The slot's box; null for an empty slot, and (logged) for an index outside the row.
  LootBoxData* GetMyBox(int a_slotIndex) const;
  void SetIdle(int a_slotIndex);
  // Refused for a box other than a supply box while the opening limit is reached.
  void StartOpen(int a_slotIndex);
  // Moves the start of opening a_amount seconds back and counts again; nothing for a box
  // that has not started.
  void SpeedUp(int a_slotIndex, int a_amount);
  // Opens the slot's box once whatever its state, as a multi-box or a single box. Afterwards
  // a supply box starts opening again; any other box leaves its slot.
  void OpenSlot(int a_slotIndex, bool a_multiBox);
  // a_amount x rewardAmount draws of the box's gacha box, handed to the reward event.
  void OpenBox(const std::shared_ptr<LootBoxData>& a_openMe, int a_amount);
  // What the multi-box of the box's gacha id gives (a_amount is only passed on).
  void OpenMultiBox(const std::shared_ptr<LootBoxData>& a_openMe, int a_amount);
  void RemoveBoxFromSlot(int a_slotIndex);

  // Slots holding no box at all (an empty box is not counted); 0 before BeginPlay.
  int FreeSlotsAmount() const;
  // The first empty slot, or -1 (also before BeginPlay).
  int FreeSlotIndex() const;
  // Boxes in state OPENING, supply boxes left out when a_exceptSupply; 0 before BeginPlay.
  int OpeningBoxAmount(bool a_exceptSupply) const;
  bool OpeningLimitReached() const;

  void Save() const;
  // The stored row, or none when nothing (readable) is stored.
  static std::optional<LootBoxStoreData> Load();

 private:
  // The row has changed: raise e_onUpdate, then store it.
  void NotifyUpdate();
  void UpdateBoxTimer(LootBoxData& a_box);
  std::shared_ptr<LootBoxData> BoxAt(int a_slotIndex) const;
  engine::Routine TickRoutine();
  void SetUpSlots(const LootBoxStoreData& a_template);
  LootBoxStoreData NewStore(const LootBoxStoreData& a_template) const;

  std::optional<LootBoxStoreData> m_playerBoxes;
  std::optional<engine::RoutineHandle> m_tickRoutine;
};

}  // namespace Ferrule
