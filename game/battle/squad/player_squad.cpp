/*
 * Fills the player's column from the stored skin list and keeps it armed, placed and wired to the
 * game's events. BeginPlay loads the list, subscribes and starts a coroutine that spawns one unit
 * at a time; OnUnitSpawned appends each to m_units, whose index then serves as slot, squad cell
 * and skin index alike. Cell events re-arm single slots, while stage and background events
 * reparent the squad's object. EndPlay undoes the subscriptions.
 */
#include "game/battle/squad/player_squad.h"

#include <array>

#include "game/battle/guns/gun.h"
#include "game/battle/stages/stage.h"
#include "game/battle/stages/stage_controller.h"
#include "game/battle/units/unit_move.h"
#include "game/battle/units/unit_player.h"
#include "game/battle/units/units_controller.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/log/log.h"

namespace game {
namespace {

constexpr std::array<float, 6> kSlotFactors{2.5f, 1.5f, 0.5f, -0.5f, -1.5f, -2.5f};

UnitsController* SquadUnitsController() {
  const MainGameMode* mode = MainGameMode::Live();
  return mode ? dynamic_cast<UnitsController*>(mode->UController()) : nullptr;
}

StageController* Stages() {
  const MainGameMode* mode = MainGameMode::Live();
  return mode ? dynamic_cast<StageController*>(mode->SController()) : nullptr;
}

}  // namespace

void PlayerSquad::BeginPlay(const engine::Vec3& a_startPosition) {
  m_data = SquadData::Load();
  if (!m_playerStartPoint && !m_ownStartPoint) {
    m_ownStartPoint = engine::SceneObject::Create("PlayerStartPoint");
    m_ownStartPoint->GetTransform().SetPosition(a_startPosition);
  }
  // Subscribing comes before spawning, so a cell that changes during the spawn reaches a unit that
  // already stands at once.
  ToggleSubsToEvents(true);
  StartRoutine(SpawnRoutine(a_startPosition));
}

void PlayerSquad::EndPlay() {
  // These handlers were added per unit in OnUnitSpawned; ToggleSubsToEvents does not cover them,
  // so they are removed here.
  for (const engine::Ref<Unit_Player>& unit : m_units) {
    Gun* gun = unit ? unit->GetComponent<Gun>() : nullptr;
    if (gun) gun->e_onDamageUpdate.Remove(this, &PlayerSquad::OnGunDamageUpdateEvent);
  }
  ToggleSubsToEvents(false);
}

engine::SceneObject* PlayerSquad::StartPoint() {
  if (engine::SceneObject* start = m_playerStartPoint.Get()) return start;
  return m_ownStartPoint.Get();
}

// The coroutine is suspended at each spawn, so it takes the start by value: a reference could
// dangle once BeginPlay has returned. The squad may be gone on resuming too, hence the test of
// self after co_await, before the loop reads m_data again.
engine::Routine PlayerSquad::SpawnRoutine(engine::Vec3 a_start) {
  const engine::Ref<PlayerSquad> self(this);
  for (std::size_t slot = 0; m_data && slot < m_data->activeUnits.size(); ++slot) {
    UnitsController* units = SquadUnitsController();
    if (!units) {
      engine::Log::Error("The squad has no units controller to spawn its units with!", this);
      break;
    }
    UnitSpawnData data;
    data.prefabId = Constants::Unit::PLAYER_PREFAB_NAME;
    data.teamId = ETeam::PLAYER;
    // The spawn point is the start plus the slot's offset: with spacing 0.5 and a start at y = 3,
    // slot 0 spawns at 4.25 and slot 5 at 1.75.
    const engine::Vec3 offset = GetSquadUnitPosOffsetByIndex(static_cast<std::int32_t>(slot));
    data.spawnPosition = {a_start.x + offset.x, a_start.y + offset.y};
    data.unitData.visualId = std::string(Constants::Path::UNIT_VISUAL_PREFABS_FOLDER) + "UnitVisual_Skins.prefab";
    co_await units->SpawnUnitTask(data, [self](Unit& a_unit) {
      if (self) self->OnUnitSpawned(a_unit);
    });
    if (!self) co_return;
  }
  // Goes over all squad cells, not just those with a unit, and so catches up on cell changes that
  // came before their unit existed. With three units, cells 3 to 5 each log an error in
  // UpdateEquippedGun.
  for (std::int32_t cell = 0; cell < Constants::Unit::SQUAD_SIZE; ++cell) UpdateEquippedGun(cell);
  if (StageController* stages = Stages()) Owner().SetParent(&stages->GetCurrentStageEntrance(), false);
  // Also reached without a record or a units controller, so the flag says that the routine has
  // ended, not that units exist.
  m_spawningDone = true;
}

void PlayerSquad::OnUnitSpawned(Unit& a_unit) {
  auto* unit = dynamic_cast<Unit_Player*>(&a_unit);
  if (!unit) {
    a_unit.EndPlay(true);
    return;
  }
  // The number of units so far is the new unit's slot: the first sees 0 and takes activeUnits[0].
  // It must be read before emplace_back raises it.
  const std::string skin = GetActiveUnitId(static_cast<std::int32_t>(m_units.size()));
  if (!skin.empty()) unit->SetSkin(skin);
  m_units.emplace_back(unit);
  unit->Owner().SetParent(&Owner(), true);
  if (Gun* gun = unit->GetComponent<Gun>()) gun->e_onDamageUpdate.Add(this, &PlayerSquad::OnGunDamageUpdateEvent);
}

Unit_Player* PlayerSquad::GetUnit(std::int32_t a_index) const {
  if (a_index < 0 || static_cast<std::size_t>(a_index) >= m_units.size()) return nullptr;
  return m_units[static_cast<std::size_t>(a_index)].Get();
}

std::string PlayerSquad::GetActiveUnitId(std::int32_t a_index) const {
  if (!m_data || a_index < 0 || static_cast<std::size_t>(a_index) >= m_data->activeUnits.size()) return {};
  return m_data->activeUnits[static_cast<std::size_t>(a_index)];
}

std::int32_t PlayerSquad::GetUnitIndex(const std::string& a_unitId) const {
  if (a_unitId.empty() || !m_data) return -1;
  for (std::size_t i = 0; i < m_data->activeUnits.size(); ++i) {
    if (m_data->activeUnits[i] == a_unitId) return static_cast<std::int32_t>(i);
  }
  return -1;
}

bool PlayerSquad::HasSkinInActive(const std::string& a_unitId) const { return GetUnitIndex(a_unitId) >= 0; }

// Changes the unit and the loaded record before telling listeners, so a listener that calls
// GetActiveUnitId already gets the new id; saving comes last.
void PlayerSquad::SetNewUnit(const std::string& a_unitId, std::int32_t a_index) {
  Unit_Player* unit = GetUnit(a_index);
  if (a_unitId.empty() || !unit || !m_data) return;
  unit->SetSkin(a_unitId);
  const auto slot = static_cast<std::size_t>(a_index);
  if (slot >= m_data->activeUnits.size()) m_data->activeUnits.resize(slot + 1);
  m_data->activeUnits[slot] = a_unitId;
  e_onNewUnitInSquad.Raise(unit, a_index, a_unitId);
  SquadData::Save(*m_data);
}

void PlayerSquad::UpdateEquippedGun(std::int32_t a_index) {
  Unit_Player* unit = GetUnit(a_index);
  if (!unit) {
    engine::Log::Error("Something went wrong!", this);
    return;
  }
  const MainGameMode* mode = MainGameMode::Live();
  const ICellsController* cells = mode ? mode->CController() : nullptr;
  // An empty cell is passed on as a null item, so that taking a gun off the board also takes it
  // from the unit.
  unit->SetGun(cells ? cells->GetEquippedItem(EquipmentData::EType::MERGE_OBJECT, a_index) : nullptr, a_index);
}

mpz_class PlayerSquad::GetTotalDamage() const {
  mpz_class total;
  for (const engine::Ref<Unit_Player>& unit : m_units) {
    const Gun* gun = unit ? unit->GetComponent<Gun>() : nullptr;
    if (gun) total += gun->CurrentDamage();
  }
  return total;
}

// The factors are one apart and symmetric, so neighbours stand one spacing apart around the
// squad's origin: at 0.5, slot 1 is at 0.75 and slot 4 at -0.75.
engine::Vec3 PlayerSquad::GetSquadUnitPosOffsetByIndex(std::int32_t a_index) const {
  if (a_index < 0 || static_cast<std::size_t>(a_index) >= kSlotFactors.size()) return {};
  return {0.0f, m_yDistanceBetweenUnits * kSlotFactors[static_cast<std::size_t>(a_index)], 0.0f};
}

// The early return makes repeated calls harmless; without it a second switch-on would add every
// handler again.
void PlayerSquad::ToggleSubsToEvents(bool a_on) {
  if (a_on == m_subscribed) return;
  m_subscribed = a_on;
  for (GameWideEvents::CellEvent* event : {&GameWideEvents::e_onNewItemToCell, &GameWideEvents::e_onAddItemToCell,
                                           &GameWideEvents::e_onRemoveItemFromCell, &GameWideEvents::e_onCellItemUpdate}) {
    if (a_on) {
      event->Add(this, &PlayerSquad::OnCellEvent);
    } else {
      event->Remove(this, &PlayerSquad::OnCellEvent);
    }
  }
  if (a_on) {
    GameWideEvents::e_onStagePreBegin.Add(this, &PlayerSquad::OnStagePreBeginEvent);
    GameWideEvents::e_onStageEndPlay.Add(this, &PlayerSquad::OnStageEndPlayEvent);
    GameWideEvents::e_onSwitchBackground.Add(this, &PlayerSquad::OnSwitchBackgroundEvent);
  } else {
    GameWideEvents::e_onSwitchBackground.Remove(this, &PlayerSquad::OnSwitchBackgroundEvent);
    GameWideEvents::e_onStageEndPlay.Remove(this, &PlayerSquad::OnStageEndPlayEvent);
    GameWideEvents::e_onStagePreBegin.Remove(this, &PlayerSquad::OnStagePreBeginEvent);
  }
}

// The event's item is ignored and the cell is read again from the cells controller, so the board
// must hold the change before the event is raised.
void PlayerSquad::OnCellEvent(const Ferrule::Item&, ECellType a_cellType, std::int32_t a_index) {
  if (a_cellType == ECellType::EQUIP) UpdateEquippedGun(a_index);
}

void PlayerSquad::OnStagePreBeginEvent(IStage&) {
  StageController* stages = Stages();
  Stage* current = stages ? stages->CurrentStage() : nullptr;
  if (!current) return;
  ResetSquadTransformPosition(&current->Owner());
  const engine::Ref<engine::SceneObject> entrance(&stages->GetCurrentStageEntrance());
  for (const engine::Ref<Unit_Player>& unit : m_units) {
    UnitMove* move = unit ? unit->GetComponent<UnitMove>() : nullptr;
    if (move) move->SetTarget(entrance, 0.0f);
  }
}

void PlayerSquad::OnStageEndPlayEvent(IStage&) { ResetSquadTransformPosition(StartPoint()); }

// Unlike the stage handlers, this does not restore unit positions, so the units are carried along
// as children of the squad's object.
void PlayerSquad::OnSwitchBackgroundEvent(const std::string&) {
  engine::SceneObject* start = StartPoint();
  if (!start) return;
  Owner().SetParent(start, true);
  GetTransform().SetLocalPosition({});
}

// Moves the squad's origin while the units stay put in the world. Moving the parent drags its
// children, so their positions are noted first and written back after: a unit at x = 12 under a
// squad going from 10 to 30 would land at 32 and is put back at 12.
void PlayerSquad::ResetSquadTransformPosition(engine::SceneObject* a_newParent) {
  if (!a_newParent) return;
  std::vector<engine::Vec3> positions;
  positions.reserve(m_units.size());
  for (const engine::Ref<Unit_Player>& unit : m_units) positions.push_back(unit ? unit->GetTransform().Position() : engine::Vec3{});
  Owner().SetParent(a_newParent, true);
  GetTransform().SetLocalPosition({});
  for (std::size_t i = 0; i < m_units.size(); ++i) {
    if (Unit_Player* unit = m_units[i].Get()) unit->GetTransform().SetPosition(positions[i]);
  }
}

void PlayerSquad::OnGunDamageUpdateEvent(Gun& a_gun, const mpz_class& a_damage) { e_onGunDamageUpdate.Raise(&a_gun, a_damage); }

}  // namespace game
