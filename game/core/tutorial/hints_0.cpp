/*
 * Turns the game's events into progress through the tutorial's list of steps. When a step begins,
 * OnCurrentStepBeginRoutine adds the listeners it needs, and a handler later names the finished
 * step to CompleteStep. Naming a step that is not under way has no effect, so a handler can report
 * two steps in a row. Some listeners outlive the step that added them and serve a later one, so
 * the teardown removes them whatever step was reached.
 */
#include "game/core/tutorial/hints_0.h"

#include <utility>

#include "framework/extensions/extension_methods.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/tutorial/ui_hints_base.h"
#include "game/core/ui/menu/ui_menu.h"
#include "game/core/ui/shell/ui_main.h"
#include "platform/engine/core/object.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/transform.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

constexpr char kFirstHintId[] = "0";

UIMain* LiveUi() { return UIMain::Exist() ? UIMain::I() : nullptr; }

// The scene object of a board item view, read through the object registry so that the
// view's own class stays the economy's.
engine::SceneObject* ViewObject(const engine::Ref<UICellItem>& a_view) {
  auto* component = dynamic_cast<engine::Component*>(engine::ObjectRegistry::Find(a_view.Id()));
  return component ? &component->Owner() : nullptr;
}

}  // namespace

bool Hints_0::InProgress() { return MainGameMode::GetItemAmount(Type::HINT, kFirstHintId) > 0; }

void Hints_0::ToggleUIEquipCellButtons(bool a_on) {
  for (IEquipCellButton* button : engine::FindObjectsOfType<IEquipCellButton>(true)) button->SetButtonEnabled(a_on);
}

void Hints_0::OnHintsStartRoutine() {
  HintsBase::OnHintsStartRoutine();
  MainGameMode::SuspendSaving(*this);
}

// BUY_2, MERGE_2, CLOSE_CELL_UNIT_INFO and EQUIP_1 have no branch because what completes them is
// already listening: the cell update added in MERGE also ends MERGE_2, and the popup followed from
// EQUIP_CELL_CLICK ends CLOSE_CELL_UNIT_INFO.
void Hints_0::OnCurrentStepBeginRoutine() {
  const std::string& step = m_currentStep;
  if (step == Step::BUY_1) {
    ToggleUIEquipCellButtons(false);
  } else if (step == Step::MERGE) {
    GameWideEvents::e_onAddItemToCell.Add(this, &Hints_0::OnAddItemToCellEvent);
    GameWideEvents::e_onCellItemUpdate.Add(this, &Hints_0::OnCellItemUpdateEvent);
    RefreshMergeHint();
  } else if (step == Step::WAIT) {
    m_killedUnitsCount = 0;
    GameWideEvents::e_onUnitEndPlay.Add(this, &Hints_0::OnUnitEndPlayEvent);
  } else if (step == Step::EQUIP_CELL_CLICK) {
    ToggleUIEquipCellButtons(true);
    ToggleSubsToCellInfo(true);
  } else if (step == Step::SKINS_CLICK) {
    ToggleSubsToSkins(true);
    // Without a skins panel that tells its showing there is nothing to click.
    if (!m_skins) CompleteStep(Step::SKINS_CLICK);
  } else if (step == Step::SET_SKIN) {
    BeginSetSkin();
  } else if (step == Step::FORGE_CLICK) {
    ToggleSubsToMenu(true);
  } else if (step == Step::FORGE_1) {
    GameWideEvents::e_onForgeItem.Add(this, &Hints_0::OnForgeItemEvent);
  }
}

// Waits for the squad to report a new unit while the click pointer shows a free skin. With no
// panel or no free skin there is nothing to set, so SET_SKIN and then the closing of the popup
// pass at once.
void Hints_0::BeginSetSkin() {
  GameWideEvents::e_onNewUnitInSquad.Add(this, &Hints_0::OnNewUnitInSquadEvent);
  UIMain* ui = LiveUi();
  IUnitsScreen* skins = ui ? ui->mUnits.Get() : nullptr;
  if (skins) {
    // The panel may keep the callback longer than the hint lives: a click that comes after
    // the hint has gone goes straight to the unit info.
    const InterfaceRef<IUnitsScreen> panel = ui->mUnits;
    skins->SetEntryClickCallback([self = engine::Ref<Hints_0>(this), panel](EUnitsEntryAction a_type,
                                                                          const Ferrule::Item& a_item) {
      if (Hints_0* hint = self.Get()) {
        hint->OnSkinEntryClickCallback(a_type, a_item);
      } else if (IUnitsScreen* screen = panel.Get()) {
        screen->OnUnitSkinEntryClick(a_type, a_item);
      }
    });
    const engine::Ref<engine::SceneObject> button = skins->GetAvailableUnitForSquadButton();
    if (button) {
      if (UIHintsBase* overlay = m_ui.Get()) overlay->ClickPointer(button);
      return;
    }
  }
  // The listener goes first: its handler closes the skins panel whatever the step, so a unit
  // joining later would shut a panel the tutorial has finished with.
  GameWideEvents::e_onNewUnitInSquad.Remove(this, &Hints_0::OnNewUnitInSquadEvent);
  CompleteStep(Step::SET_SKIN);
  CompleteStep(Step::CLOSE_CELL_UNIT_INFO);
}

// Any change of this counter counts, whatever its delta. The first call moves on to BUY_2 and the
// second ends it, so one purchase passes both; in later steps neither name matches.
void Hints_0::OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t /*a_delta*/, bool /*a_newItem*/) {
  if (a_current.type != Type::EQUIPMENT_COUNTER || a_current.id != Id::MERGE_OBJECT) return;
  CompleteStep(Step::BUY_1);
  CompleteStep(Step::BUY_2);
}

void Hints_0::RefreshMergeHint() {
  engine::SceneObject* found[2] = {nullptr, nullptr};
  int count = 0;
  if (const std::vector<engine::Ref<UICellItem>>* views = UIMain::GetMergeObjectsCellItems()) {
    for (const engine::Ref<UICellItem>& view : *views) {
      if (engine::SceneObject* object = ViewObject(view)) found[count++] = object;
      // Leaving at two keeps found within its bounds. With four views, the first without an object
      // and then A, B and C, found holds A and B, and the pointer drags from B to A.
      if (count == 2) break;
    }
  }
  if (count < 2) {
    CompleteStep(Step::MERGE);
    return;
  }
  if (UIHintsBase* overlay = m_ui.Get()) {
    overlay->DragAndDropPointer(found[1]->GetTransform().Position(), found[0]->GetTransform().Position());
  }
}

void Hints_0::OnAddItemToCellEvent(const Ferrule::Item& /*a_item*/, ECellType /*a_cellType*/, std::int32_t /*a_index*/) {
  // The listener outlives MERGE, and without this test an item placed in a later step could bring
  // the drag pointer back.
  if (m_currentStep == Step::MERGE) RefreshMergeHint();
}

void Hints_0::OnCellItemUpdateEvent(const Ferrule::Item& /*a_item*/, ECellType /*a_cellType*/, std::int32_t /*a_index*/) {
  CompleteStep(Step::MERGE);
  CompleteStep(Step::MERGE_2);
}

// Both conditions are looked at only when an enemy dies. With a kill count of 2 and too few coins
// for three deaths, the counter stands at 3, and the fourth death ends WAIT if the coins are there
// by then.
void Hints_0::OnUnitEndPlayEvent(IUnit& a_unit) {
  if (a_unit.TeamId() != static_cast<std::int32_t>(Constants::Unit::ETeam::ENEMY)) return;
  ++m_killedUnitsCount;
  if (m_killedUnitsCount < m_waitUnitsKillCount) return;
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  if (!configs) return;
  const std::int32_t bought = MainGameMode::GetItemAmount(Type::EQUIPMENT_COUNTER, Id::MERGE_OBJECT);
  const Ferrule::BigNum cost = configs->equipment.GetEquipmentCellItemCost(EquipmentData::EType::MERGE_OBJECT, bought);
  if (!MainGameMode::Has(cost)) return;
  GameWideEvents::e_onUnitEndPlay.Remove(this, &Hints_0::OnUnitEndPlayEvent);
  CompleteStep(Step::WAIT);
}

// Opening keeps the subscription, since the closing is still to be heard. The first closing ends
// it even when CLOSE_CELL_UNIT_INFO is not under way, and then completes nothing.
void Hints_0::OnUnitCellInfoToggleEvent(bool a_on) {
  if (a_on) {
    CompleteStep(Step::EQUIP_CELL_CLICK);
    return;
  }
  ToggleSubsToCellInfo(false);
  CompleteStep(Step::CLOSE_CELL_UNIT_INFO);
}

void Hints_0::OnSkinsToggleEvent(bool a_on) {
  ToggleSubsToSkins(false);
  if (a_on) CompleteStep(Step::SKINS_CLICK);
}

// Stands between the panel and its unit info: SET is passed on, and any other action only scrolls
// the list and shows a message. Completing the step is left to the squad's event.
void Hints_0::OnSkinEntryClickCallback(EUnitsEntryAction a_type, const Ferrule::Item& a_item) {
  UIMain* ui = LiveUi();
  IUnitsScreen* skins = ui ? ui->mUnits.Get() : nullptr;
  if (a_type == EUnitsEntryAction::SET) {
    if (skins) skins->OnUnitSkinEntryClick(EUnitsEntryAction::SET, a_item);
    return;
  }
  if (skins) skins->SetScrollNormPos(1.0f);
  UIMain::ShowMessagePopup(Constants::SID::COMPLETE_TUTORIAL_FIRST, kMessageSeconds);
}

void Hints_0::OnNewUnitInSquadEvent(Unit_Player* /*a_unit*/, std::int32_t /*a_index*/, const std::string& /*a_unitId*/) {
  GameWideEvents::e_onNewUnitInSquad.Remove(this, &Hints_0::OnNewUnitInSquadEvent);
  CompleteStep(Step::SET_SKIN);
  UIMain::ToggleUnitSkins(false, nullptr);
}

void Hints_0::OnPanelShowFinishEvent(EMenuPanelTypes a_type) {
  if (a_type != EMenuPanelTypes::EQUIPMENT) return;
  ToggleSubsToMenu(false);
  CompleteStep(Step::FORGE_CLICK);
}

void Hints_0::OnForgeItemEvent(const Ferrule::Item& /*a_item*/) {
  GameWideEvents::e_onForgeItem.Remove(this, &Hints_0::OnForgeItemEvent);
  // EQUIP_1 sets nothing up at its start, so its listener has to be on before FORGE_1 completes;
  // an equip before any forging is not heard.
  GameWideEvents::e_onForgeEquipItem.Add(this, &Hints_0::OnForgeEquipItemEvent);
  CompleteStep(Step::FORGE_1);
}

void Hints_0::OnForgeEquipItemEvent(const Ferrule::Item& /*a_current*/, const Ferrule::Item* /*a_previous*/) {
  GameWideEvents::e_onForgeEquipItem.Remove(this, &Hints_0::OnForgeEquipItemEvent);
  CompleteStep(Step::EQUIP_1);
}

void Hints_0::OnHintsComplete() {
  const std::int32_t amount = MainGameMode::GetItemAmount(Type::HINT, kFirstHintId);
  if (amount > 0) MainGameMode::Remove(Ferrule::Item(Type::HINT, kFirstHintId, amount), false);
  // Resuming comes before the save, because a save under suspension writes nothing.
  MainGameMode::ResumeSaving(*this);
  MainGameMode::Save();
}

void Hints_0::DestroyRoutine() {
  UnsubscribeFromEvents();
  // The overlay hangs under the interface's safe area, not under this object, so it has to be
  // destroyed by hand.
  if (UIHintsBase* overlay = m_ui.Get()) {
    Ferrule::ExtensionMethods::CustomDestroy(engine::Ref<engine::SceneObject>(&overlay->Owner()));
  }
}

// A hint can go at any step, so this also removes listeners that were never added. A new
// subscription in any step needs its removal here.
void Hints_0::UnsubscribeFromEvents() {
  GameWideEvents::e_onUnitEndPlay.Remove(this, &Hints_0::OnUnitEndPlayEvent);
  GameWideEvents::e_onNewUnitInSquad.Remove(this, &Hints_0::OnNewUnitInSquadEvent);
  GameWideEvents::e_onCellItemUpdate.Remove(this, &Hints_0::OnCellItemUpdateEvent);
  GameWideEvents::e_onAddItemToCell.Remove(this, &Hints_0::OnAddItemToCellEvent);
  GameWideEvents::e_onForgeItem.Remove(this, &Hints_0::OnForgeItemEvent);
  GameWideEvents::e_onForgeEquipItem.Remove(this, &Hints_0::OnForgeEquipItemEvent);
  ToggleSubsToSkins(false);
  ToggleSubsToCellInfo(false);
  ToggleSubsToMenu(false);
}

// m_cellInfo is set only while the popup's event is subscribed, so a second switching on adds no
// second listener. It stays empty when the popup or its event is missing. Switching off can be
// repeated.
void Hints_0::ToggleSubsToCellInfo(bool a_on) {
  if (a_on) {
    UIMain* ui = LiveUi();
    if (!ui || m_cellInfo) return;
    engine::Event<bool>* event = ui->m_unitCellInfo ? ui->m_unitCellInfo->ToggleEvent() : nullptr;
    if (!event) return;
    m_cellInfo = ui->m_unitCellInfo;
    event->Add(this, &Hints_0::OnUnitCellInfoToggleEvent);
    return;
  }
  if (IItemPopup* popup = m_cellInfo.Get()) {
    if (engine::Event<bool>* event = popup->ToggleEvent()) event->Remove(this, &Hints_0::OnUnitCellInfoToggleEvent);
  }
  m_cellInfo.Reset();
}

// Follows the same rule as ToggleSubsToCellInfo, and SKINS_CLICK relies on it: m_skins still empty
// after switching on means that no opening will be reported.
void Hints_0::ToggleSubsToSkins(bool a_on) {
  if (a_on) {
    UIMain* ui = LiveUi();
    if (!ui || m_skins) return;
    engine::Event<bool>* event = ui->mUnits ? ui->mUnits->ToggleEvent() : nullptr;
    if (!event) return;
    m_skins = ui->mUnits;
    event->Add(this, &Hints_0::OnSkinsToggleEvent);
    return;
  }
  if (IUnitsScreen* skins = m_skins.Get()) {
    if (engine::Event<bool>* event = skins->ToggleEvent()) event->Remove(this, &Hints_0::OnSkinsToggleEvent);
  }
  m_skins.Reset();
}

void Hints_0::ToggleSubsToMenu(bool a_on) {
  if (a_on) {
    UIMain* ui = LiveUi();
    UIMenu* menu = ui ? ui->m_menu.Get() : nullptr;
    if (!menu || m_menu) return;
    m_menu = menu;
    menu->e_onPanelShowFinish.Add(this, &Hints_0::OnPanelShowFinishEvent);
    return;
  }
  if (UIMenu* menu = m_menu.Get()) menu->e_onPanelShowFinish.Remove(this, &Hints_0::OnPanelShowFinishEvent);
  m_menu.Reset();
}

}  // namespace game
