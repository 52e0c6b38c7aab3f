/*
 * Shows one squad cell at a time, its upgrade row beside the unit standing in the slot. Refresh is
 * the single place that sets the current cell: it reads the index from the upgrade item's id,
 * fills both parts and sets the arrows. An arrow click builds the neighbour's upgrade item and
 * goes through Refresh again, without raising the toggle event.
 */
#include "game/economy/board/ui_unit_cell_info.h"

#include <charconv>

#include "game/core/constants/constants.h"
#include "game/core/interfaces/battle_interfaces.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/progression/upgrades/ui_slot_upgrade.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/log/log.h"
#include "platform/engine/ui/selectable.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;

// Gives an empty id when the mode, the player controller or the squad does not exist yet.
std::string UnitInSlot(std::int32_t a_slot) {
  MainGameMode* mode = MainGameMode::Live();
  IPlayerController* player = mode ? mode->PController() : nullptr;
  const IPlayerSquad* squad = player ? player->Squad() : nullptr;
  return squad ? squad->GetActiveUnitId(a_slot) : std::string();
}

// A cell without a stored upgrade gets a level 0 item, so the arrows can reach cells that were not
// upgraded.
Ferrule::Item UpgradeOf(std::int32_t a_index) {
  const std::string id = std::to_string(a_index);
  const Ferrule::Item* stored = MainGameMode::Get(Type::CELL_UPGRADE_MERGE_OBJECT, id);
  return stored ? *stored : Ferrule::Item(Type::CELL_UPGRADE_MERGE_OBJECT, id, 0);
}

void Show(const engine::Ref<engine::Button>& a_button, bool a_on) {
  if (engine::Button* button = a_button.Get()) button->Owner().SetActive(a_on);
}

}  // namespace

void UIUnitCellInfo::OnCreate() {
  if (engine::Button* close = m_closeButton.Get()) close->e_onClick.Add(this, &UIUnitCellInfo::OnCloseClick);
  if (engine::Button* left = m_leftArrow.Get()) left->e_onClick.Add(this, &UIUnitCellInfo::OnLeftClick);
  if (engine::Button* right = m_rightArrow.Get()) right->e_onClick.Add(this, &UIUnitCellInfo::OnRightClick);
}

void UIUnitCellInfo::OnDestroy() {
  if (engine::Button* right = m_rightArrow.Get()) right->e_onClick.Remove(this, &UIUnitCellInfo::OnRightClick);
  if (engine::Button* left = m_leftArrow.Get()) left->e_onClick.Remove(this, &UIUnitCellInfo::OnLeftClick);
  if (engine::Button* close = m_closeButton.Get()) close->e_onClick.Remove(this, &UIUnitCellInfo::OnCloseClick);
}

void UIUnitCellInfo::Toggle(bool a_on, const Ferrule::Item* a_item) {
  // Counts calls, not changes of state, so that OnCloseClick can tell whether the root reached
  // this popup.
  ++m_toggles;
  Owner().SetActive(a_on);
  if (a_on && a_item) Refresh(*a_item);
  // Raised last, so listeners of a show that carries an item find CurrentCellIndex already
  // updated.
  e_onUnitCellInfoToggle.Raise(a_on);
}

void UIUnitCellInfo::Refresh(const Ferrule::Item& a_item) {
  if (UISlotUpgrade* row = m_slotUpgrade.Get()) row->BeginPlay(a_item);
  std::int32_t index = 0;
  const char* end = a_item.id.data() + a_item.id.size();
  const auto [at, error] = std::from_chars(a_item.id.data(), end, index);
  // The whole id must be a number: "3" gives 3, while "3a" stops early and an empty id fails to
  // parse, and both of these fall back to cell 0.
  if (error != std::errc{} || at != end) {
    engine::Log::Error("Invalid cell index: " + a_item.id, this);
    index = 0;
  }
  m_currentCellIndex = index;
  if (auto* info = dynamic_cast<IUnitInfoView*>(m_unitInfo.Get())) {
    info->Refresh(Ferrule::Item(Type::UNIT, UnitInSlot(index), 1, 0), index);
  }
  // The arrows end at the edges without wrapping: cell 0 shows just the right one, cell 5 just the
  // left one.
  Show(m_rightArrow, m_currentCellIndex < kLastCell);
  Show(m_leftArrow, m_currentCellIndex > 0);
}

void UIUnitCellInfo::OnLeftClick() {
  if (m_currentCellIndex > 0) StepTo(m_currentCellIndex - 1);
}

void UIUnitCellInfo::OnRightClick() {
  // The lower bound ignores clicks before the first Refresh, while the index is still -1.
  if (m_currentCellIndex >= 0 && m_currentCellIndex < kLastCell) StepTo(m_currentCellIndex + 1);
}

void UIUnitCellInfo::StepTo(std::int32_t a_index) { Refresh(UpgradeOf(a_index)); }

void UIUnitCellInfo::OnCloseClick() {
  // Through the interface root, which hears the close; by itself when the root does not hold it.
  const std::uint64_t before = m_toggles;
  UIMain::ToggleUnitCellInfo(false, nullptr);
  // If the counter went from 4 to 5, the root has already closed the popup, and another Toggle
  // would raise the event twice. If it is still 4, the popup closes itself.
  if (m_toggles == before) Toggle(false, nullptr);
}

}  // namespace game
