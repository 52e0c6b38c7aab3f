/*
 * Decides which bonus, if any, follows a merge. Screen merges and automatic merges arrive as hub
 * events and both end in CheckMergedItem, which tries the popup first and the free copy second, so
 * one merge yields at most one of them. All chances are percentages compared with Roll, and
 * m_lastShowDT, set only when the popup really opens, spaces the offers.
 */
#include "game/economy/board/super_merge_controller.h"

#include "framework/core/random_source.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/interfaces/main_ui_interface.h"
#include "game/core/mode/main_game_mode.h"
#include "game/economy/board/ui_super_merge.h"
#include "game/economy/cells/cells_controller.h"
#include "game/economy/cells/ui_cell_item.h"
#include "platform/engine/core/runtime.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

constexpr float kMessageSeconds = 1.2f;
constexpr std::int32_t kDoubleMergeChance = 10;  // percent, with the automatic merge bought

}  // namespace

void SuperMergeController::OnCreate() {
  // A popup assigned in the scene data is kept; if none is found, merges can still earn the free
  // copy.
  if (!m_ui) m_ui = engine::FindObjectOfType<UISuperMerge>(true);
}

void SuperMergeController::OnEnable() {
  GameWideEvents::e_onUIMergeCell.Add(this, &SuperMergeController::OnUIMergeCellEvent);
  GameWideEvents::e_onAutoMerge.Add(this, &SuperMergeController::OnAutoMergeEvent);
}

void SuperMergeController::OnDisable() {
  GameWideEvents::e_onAutoMerge.Remove(this, &SuperMergeController::OnAutoMergeEvent);
  GameWideEvents::e_onUIMergeCell.Remove(this, &SuperMergeController::OnUIMergeCellEvent);
}

void SuperMergeController::OnUIMergeCellEvent(UIDropTarget* /*a_target*/, UICellItem* a_cellItem) {
  // A missing view or a view without an item is ignored.
  const Ferrule::Item* item = a_cellItem ? a_cellItem->CurrentItem().get() : nullptr;
  if (item) CheckMergedItem(*item);
}

void SuperMergeController::OnAutoMergeEvent(const Ferrule::Item& a_item, engine::Transform* /*a_point*/) {
  CheckMergedItem(a_item);
}

// An item's amount is its level: a level 4 gun over base level 1 has distance 3. Subtracting in 64
// bits keeps extreme levels from wrapping.
void SuperMergeController::CheckMergedItem(const Ferrule::Item& a_item) {
  const std::int64_t distance =
      static_cast<std::int64_t>(a_item.amount) - MainGameMode::GetEquipmentLevel(EquipmentData::EType::MERGE_OBJECT);
  if (distance <= 0) return;
  // Levels have no cap; a distance beyond the table's range reads as the largest one.
  const auto d = static_cast<std::int32_t>(std::min<std::int64_t>(distance, INT32_MAX));
  UISuperMerge* popup = m_ui.Get();
  // CanShowPopup comes first, so its draw is spent even if the popup is missing or already open.
  if (CanShowPopup(d) && popup && !popup->IsShown()) {
    popup->Toggle(true, a_item);
    m_lastShowDT = engine::DateTime::UtcNow();
    return;
  }
  if (!RollDoubleMerge()) return;
  if (CellsController* cells = CellsController::Live()) {
    cells->AddNewCellItem(Ferrule::Item(a_item.type, a_item.id, a_item.amount, a_item.max));
  }
  ShowMessagePopup(Constants::SID::DOUBLE_MERGE_EVENT, kMessageSeconds);
}

// During the delay this returns before drawing. Halving drops the fraction, so 25 % becomes 12 %.
bool SuperMergeController::CanShowPopup(std::int32_t a_distance) {
  if (m_lastShowDT &&
      (engine::DateTime::UtcNow() - *m_lastShowDT).TotalSeconds() < static_cast<double>(m_superMergeShowDelayInSeconds)) {
    return false;
  }
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  std::int32_t chance = configs ? configs->superMerge.GetShowProbability(a_distance) : 0;
  if (MainGameMode::GetItemAmount(Type::INAPP, Id::ADS_FREE) > 0) chance /= 2;
  return chance >= Roll();
}

bool SuperMergeController::RollDoubleMerge() {
  if (MainGameMode::GetItemAmount(Type::INAPP, Type::AUTO_MERGE) <= 0) return false;
  return kDoubleMergeChance >= Roll();
}

std::int32_t SuperMergeController::Roll() {
  Ferrule::RandomSource& random = m_random ? *m_random : Ferrule::RandomSource::Default();
  // The upper bound is exclusive: draws run from 1 to 100, so a chance of 0 never passes and 100
  // always does.
  return random.RangeInt(1, 101);
}

}  // namespace game
