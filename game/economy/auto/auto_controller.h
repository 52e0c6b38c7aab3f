#pragma once
// AutoController: runs the four automatic features (buying and merging guns on the board,
// forging, using the pet's skills) and counts their seconds down once a second of game time.
// The board of cells begins it at the end of its own begin play and ends it first in its end
// play; every feature state lives in the item store (see auto_feature.h).
//
// Rules callers rely on:
// - Each feature runs one routine: a step, then one wait (the feature's wait after an action,
//   m_blankTickInSeconds when it is off or has nothing to do). A step taken while the scene
//   object is inactive ends the routine.
// - Seconds run down only while the game runs and the feature is not paused, also when it is
//   bought for good; an entry never goes below 0.
// - An automatic buy never shows the messages of a manual buy; an automatic merge only pairs
//   board (INVENTORY) cells, never the squad's.
// - e_onAutoMerge is raised after the merged item's level was raised, with the item and the
//   transform of its board-screen view, or null when the screen shows none.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/items/item.h"
#include "framework/ticking/with_ticking_coroutine.h"
#include "game/core/configs/equipment_data.h"
#include "game/core/interfaces/economy_interfaces.h"
#include "game/economy/cells/board_automation.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/routines/routine.h"

namespace game {

class CellsController;
class IAutoForgeTarget;
class IAutoPetTarget;

class AutoController : public Ferrule::WithTickingCoroutine, public IAutoController, public IBoardAutomation {
 public:
  using EType = EquipmentData::EType;
  // One cell of the board: (cell type, index).
  using CellRef = std::pair<ECellType, std::int32_t>;

  // Scene data.
  float m_blankTickInSeconds = 1.0f;
  float m_baseBuyDelayInSeconds = 0.5f;
  float m_baseMergeDelayInSeconds = 0.5f;

  void BeginPlay(CellsController& a_cellsController) override;
  void EndPlay() override;

  // Stops the routine of the feature and, when a_on, starts it again; nothing for an empty
  // id, and no routine for a name that is not one of the four.
  void ToggleAutoTickCoroutine(bool a_on, const std::string& a_id);
  void ToggleSubsToItemChange(bool a_on);
  void ToggleSubsToForge(bool a_on);
  // Buy, merge and forge waits from the bases and the features' speeds.
  void RefreshBuyAndMergeDelays();

  void AutoBuy(EType a_type);
  bool HasResForBuying(EType a_type) const;
  bool HasFreeSlot(EType a_type) const;
  void AutoMerge(EType a_type);
  // The occupied board cells grouped by level, groups in the order their level first shows.
  std::vector<std::vector<CellRef>> GetMergeCandidates(EType a_type) const;

  // One second of countdown for every feature.
  void TickForAutoItems();
  void TickForItem(const std::string& a_type, const std::string& a_id);

  float BuyDelay() const { return m_buyDelay; }
  float MergeDelay() const { return m_mergeDelay; }
  float ForgeDelay() const { return m_forgeDelay; }
  bool IsRunning(const std::string& a_id) const;

 protected:
  void TickRoutine() override;

 private:
  engine::Routine BuyRoutine();
  engine::Routine MergeRoutine();
  engine::Routine ForgeRoutine();
  engine::Routine PetRoutine();
  void OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t a_delta, bool a_newFlag);
  void OnForgeItemEvent(const Ferrule::Item& a_piece);
  engine::Transform* FindCellView(ECellType a_type, std::int32_t a_index) const;
  static IAutoForgeTarget* Forge();
  static IAutoPetTarget* Pet();

  engine::Ref<CellsController> m_cellsController;
  std::map<std::string, engine::RoutineHandle> m_autoCoroutines;
  float m_blankWait = 1.0f;
  float m_buyDelay = 0.5f;
  float m_mergeDelay = 0.5f;
  float m_forgeDelay = 0.5f;
};

}  // namespace game
