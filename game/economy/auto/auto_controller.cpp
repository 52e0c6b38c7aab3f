/*
 * Drives each automatic feature with its own coroutine, which asks afresh on every pass whether it
 * may act, acts once and then waits. BeginPlay sets the waits and the board before it starts the
 * routines, and EndPlay undoes its steps in reverse. Apart from these routines, the inherited tick
 * takes the seconds off the item store, and hub events update the waits and sell unwanted forged
 * pieces. The forge and the pet are looked up through the live game mode at each use and are not
 * kept.
 */
#include "game/economy/auto/auto_controller.h"

#include "framework/audio/audio.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/statics/orvane_statics.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/economy/auto/auto_feature.h"
#include "game/economy/auto/auto_targets.h"
#include "game/economy/board/ui_drop_target.h"
#include "game/economy/cells/cells_controller.h"
#include "game/economy/cells/ui_cell_item.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

// A higher speed shortens the wait: base 0.5 with speed 2 gives 0.25 seconds. A speed of 0 or
// less, as for a feature with no speed stored, keeps the base and avoids dividing by zero.
float Divided(float a_base, std::int32_t a_speed) {
  return a_speed > 0 ? a_base / static_cast<float>(a_speed) : a_base;
}

}  // namespace

void AutoController::BeginPlay(CellsController& a_cellsController) {
  m_blankWait = m_blankTickInSeconds;
  m_cellsController = &a_cellsController;
  // The waits have to be ready before the routines start, as a routine reads its wait on its first
  // pass.
  RefreshBuyAndMergeDelays();
  ToggleSubsToItemChange(true);
  for (const AutoFeature& feature : AutoFeature::All()) ToggleAutoTickCoroutine(true, std::string(feature.type));
  ToggleTickCoroutine(true);
  ToggleSubsToForge(true);
}

void AutoController::EndPlay() {
  ToggleSubsToForge(false);
  ToggleTickCoroutine(false);
  const auto& features = AutoFeature::All();
  for (auto it = features.rbegin(); it != features.rend(); ++it) ToggleAutoTickCoroutine(false, std::string(it->type));
  ToggleSubsToItemChange(false);
}

void AutoController::ToggleAutoTickCoroutine(bool a_on, const std::string& a_id) {
  if (a_id.empty()) return;
  // The old routine is stopped before a new one starts, so an id has at most one and a second call
  // with a_on restarts it. While the component is inactive or disabled, the call only stops.
  if (auto found = m_autoCoroutines.find(a_id); found != m_autoCoroutines.end()) {
    StopRoutine(found->second);
    m_autoCoroutines.erase(found);
  }
  if (!a_on || !IsActiveAndEnabled()) return;
  std::optional<engine::Routine> routine;
  if (a_id == Type::AUTO_BUY) routine.emplace(BuyRoutine());
  else if (a_id == Type::AUTO_MERGE) routine.emplace(MergeRoutine());
  else if (a_id == Type::AUTO_FORGE) routine.emplace(ForgeRoutine());
  else if (a_id == Type::AUTO_PET) routine.emplace(PetRoutine());
  if (routine) m_autoCoroutines[a_id] = StartRoutine(std::move(*routine));
}

bool AutoController::IsRunning(const std::string& a_id) const {
  const auto found = m_autoCoroutines.find(a_id);
  // An entry can outlast its routine, which ends by itself once the object is inactive, so finding
  // the id is not enough and the handle is asked as well.
  return found != m_autoCoroutines.end() && found->second.IsRunning();
}

void AutoController::ToggleSubsToItemChange(bool a_on) {
  // Removing first keeps it to one subscription even when switched on twice; otherwise each change
  // would be handled twice. ToggleSubsToForge does the same.
  GameWideEvents::e_onItemChange.Remove(this, &AutoController::OnItemChangeEvent);
  if (a_on) GameWideEvents::e_onItemChange.Add(this, &AutoController::OnItemChangeEvent);
}

void AutoController::ToggleSubsToForge(bool a_on) {
  GameWideEvents::e_onForgeItem.Remove(this, &AutoController::OnForgeItemEvent);
  if (a_on) GameWideEvents::e_onForgeItem.Add(this, &AutoController::OnForgeItemEvent);
}

void AutoController::RefreshBuyAndMergeDelays() {
  m_buyDelay = Divided(m_baseBuyDelayInSeconds, MainGameMode::GetItemAmount(Type::AUTO_BUY, Id::SPEED));
  m_mergeDelay = Divided(m_baseMergeDelayInSeconds, MainGameMode::GetItemAmount(Type::AUTO_MERGE, Id::SPEED));
  m_forgeDelay = Divided(m_baseBuyDelayInSeconds, MainGameMode::GetItemAmount(Type::AUTO_FORGE, Id::SPEED));
}

void AutoController::OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t /*a_delta*/, bool /*a_newFlag*/) {
  if (a_current.id == Id::SPEED && (a_current.type == Type::AUTO_BUY || a_current.type == Type::AUTO_MERGE)) {
    // The buy and merge routines read their wait anew on each pass, so a new speed counts from
    // their next wait and no routine needs a restart.
    RefreshBuyAndMergeDelays();
  }
}

void AutoController::TickRoutine() { TickForAutoItems(); }

void AutoController::TickForAutoItems() {
  for (const AutoFeature& feature : AutoFeature::All()) TickForItem(std::string(feature.type), std::string(feature.id));
}

void AutoController::TickForItem(const std::string& a_type, const std::string& a_id) {
  const AutoFeature feature{a_type, a_id};
  // The seconds left are the amount of a stored item, so one second is one item removed. The test
  // stops the countdown at 0.
  if (feature.SecondsLeft() > 0 && !feature.Paused()) MainGameMode::Remove(Ferrule::Item(a_type, a_id, 1));
}

engine::Routine AutoController::BuyRoutine() {
  const AutoFeature feature = AutoFeature::Of(Type::AUTO_BUY);
  while (Owner().ActiveInHierarchy()) {
    // A feature that is on waits m_buyDelay even when AutoBuy found too little money or no free
    // slot. One that is off is looked at again after m_blankWait, so switching it on can take that
    // long to show.
    if (feature.On()) {
      AutoBuy(EType::MERGE_OBJECT);
      co_await engine::WaitForSeconds(m_buyDelay);
    } else {
      co_await engine::WaitForSeconds(m_blankWait);
    }
  }
}

engine::Routine AutoController::MergeRoutine() {
  const AutoFeature feature = AutoFeature::Of(Type::AUTO_MERGE);
  while (Owner().ActiveInHierarchy()) {
    if (feature.On()) {
      AutoMerge(EType::MERGE_OBJECT);
      co_await engine::WaitForSeconds(m_mergeDelay);
    } else {
      co_await engine::WaitForSeconds(m_blankWait);
    }
  }
}

engine::Routine AutoController::ForgeRoutine() {
  while (Owner().ActiveInHierarchy()) {
    IAutoForgeTarget* forge = Forge();
    // The null test has to come first, and the cost is asked last, only when forging is enabled
    // and play has begun.
    if (forge && MainGameMode::Initialized() && forge->IsAutoForgeEnabled() && forge->HasForgeCost()) {
      forge->AutoForge();
      co_await engine::WaitForSeconds(m_forgeDelay);
    } else {
      co_await engine::WaitForSeconds(m_blankWait);
    }
  }
}

engine::Routine AutoController::PetRoutine() {
  while (Owner().ActiveInHierarchy()) {
    if (IAutoPetTarget* pet = Pet(); pet && pet->IsAutoPetEnabled()) {
      // All skills ready at this moment are used in one pass with no wait between them; the single
      // wait follows the loop.
      for (const std::string& id : pet->GetReadyToUseSkills()) {
        // Using a skill may end play or remove the pet; look it up again for each.
        IAutoPetTarget* live = Pet();
        if (MainGameMode::Initialized() && live) live->UseSkill(id);
      }
    }
    co_await engine::WaitForSeconds(m_blankWait);
  }
}

void AutoController::AutoBuy(EType a_type) {
  CellsController* cells = m_cellsController.Get();
  if (!cells || !MainGameMode::Initialized()) return;
  // Price and free slot are tested before the board is asked, so a purchase that cannot go through
  // ends here quietly.
  if (!HasResForBuying(a_type) || !HasFreeSlot(a_type)) return;
  cells->AddEquipmentCounterItem(a_type);
}

bool AutoController::HasResForBuying(EType a_type) const {
  const Ferrule::BigNum price = OrvaneStatics::GetEquipmentCost(a_type);
  // A free gun needs no stored number; testing a store that never held the id would refuse it.
  return price.amount <= 0 || MainGameMode::Has(price);
}

bool AutoController::HasFreeSlot(EType a_type) const {
  const CellsController* cells = m_cellsController.Get();
  return cells && cells->HasFreeSlot(a_type);
}

std::vector<std::vector<AutoController::CellRef>> AutoController::GetMergeCandidates(EType a_type) const {
  std::vector<std::vector<CellRef>> groups;
  // Runs parallel to groups: levels[i] is the level shared by the cells in groups[i]. Levels 1, 2,
  // 1, empty, 2 in cells 0 to 4 give the groups {0, 2} and {1, 4}.
  std::vector<std::int32_t> levels;
  const CellsController* cells = m_cellsController.Get();
  const CellList* board = cells ? cells->GetCells(a_type, ECellType::INVENTORY) : nullptr;
  if (!board) return groups;
  for (std::size_t i = 0; i < board->size(); ++i) {
    const CellItem& cell = (*board)[i];
    if (!cell) continue;
    std::size_t group = 0;
    while (group < levels.size() && levels[group] != cell->amount) ++group;
    if (group == levels.size()) {
      levels.push_back(cell->amount);
      groups.emplace_back();
    }
    groups[group].emplace_back(ECellType::INVENTORY, static_cast<std::int32_t>(i));
  }
  return groups;
}

void AutoController::AutoMerge(EType a_type) {
  CellsController* cells = m_cellsController.Get();
  if (!cells) return;
  // Merges at most one pair per call, from the first group that has two cells. With levels 3, 1,
  // 2, 1 the group of level 1 is chosen: cell 3 is emptied and cell 1 rises to level 2. The loop
  // must not go on after that, because the remaining groups describe the board as it was before
  // the merge.
  for (const std::vector<CellRef>& group : GetMergeCandidates(a_type)) {
    if (group.size() < 2) continue;
    const CellRef first = group[0];
    const CellRef second = group[1];
    cells->RemoveItemFromSlot(a_type, second.first, second.second);
    if (!cells->UpdateItemInSlot(a_type, first.first, first.second, 1)) return;
    Ferrule::Audio::PlaySound(Constants::Sounds::MERGE, -1, Ferrule::Audio::ESFXType::IN_GAME);
    // The raise may change the board; hand on a copy of the merged item.
    const Ferrule::Item merged = Ferrule::Item::CopyOf(cells->GetItemInSlot(a_type, first.first, first.second));
    e_onAutoMerge.Raise(merged, FindCellView(first.first, first.second));
    return;
  }
}

engine::Transform* AutoController::FindCellView(ECellType a_type, std::int32_t a_index) const {
  const std::vector<engine::Ref<UICellItem>>* views = UIMain::GetMergeObjectsCellItems();
  if (!views) return nullptr;
  for (const engine::Ref<UICellItem>& ref : *views) {
    UICellItem* view = ref.Get();
    const UIDropTarget* slot = view ? view->CurrentSlot() : nullptr;
    // A view is matched by the slot it sits in now, not by its place in the list, so the two
    // orders need not agree.
    if (slot && slot->Index() == a_index && slot->CellType() == a_type) return &view->GetTransform();
  }
  return nullptr;
}

void AutoController::OnForgeItemEvent(const Ferrule::Item& a_piece) {
  IAutoForgeTarget* forge = Forge();
  if (!forge || !forge->IsAutoForgeEnabled() || !forge->IsAutoDiscardEnabled()) return;
  // A tie counts against the new piece: a comparison of 0 or below sells it, and only a positive
  // one spares it.
  if (forge->Compare(a_piece) <= 0) forge->SellItem();
}

// Gives null when there is no live mode, no controller, or one that does not implement the
// interface, so callers need just one test. Pet() works the same way.
IAutoForgeTarget* AutoController::Forge() {
  MainGameMode* mode = MainGameMode::Live();
  return mode ? dynamic_cast<IAutoForgeTarget*>(mode->FController()) : nullptr;
}

IAutoPetTarget* AutoController::Pet() {
  MainGameMode* mode = MainGameMode::Live();
  return mode ? dynamic_cast<IAutoPetTarget*>(mode->Pet()) : nullptr;
}

}  // namespace game
