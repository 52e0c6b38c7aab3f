#pragma once
// PlayerSquad: the player's column of up to six units. It decides which skin stands in
// which slot (the stored record "SQUAD_DATA"), spawns one squad unit per slot when play
// begins, hands each unit the gun of its squad cell and again whenever that cell changes,
// carries the units from stage to stage and relays its guns' damage updates.
//
// Rules callers rely on:
// - BeginPlay returns at once; units spawn one after another. Cell and stage events that
//   come meanwhile act on the units spawned so far, and once the last unit is there every
//   squad cell (0 to 5) is handed to its unit.
// - m_units only grows: squad units do not die, and EndPlay does not destroy them.
// - SetNewUnit is the only write of the record.

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/battle/interfaces/squad_interface.h"
#include "game/battle/squad/squad_data.h"
#include "game/battle/units/unit_player.h"
#include "game/core/interfaces/battle_interfaces.h"
#include "game/core/interfaces/economy_interfaces.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/math.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/routines/routine.h"

namespace Ferrule {
struct Item;
}

namespace engine {
class SceneObject;
}

namespace game {

class Gun;
class Unit;

class PlayerSquad : public engine::Component, public IPlayerSquad, public ISquadUnits {
 public:
  // Scene data: the vertical spacing factor of the slots, and the player's start point
  // (when unset, the squad makes one at the start position it is begun with).
  float m_yDistanceBetweenUnits = 0.5f;
  engine::Ref<engine::SceneObject> m_playerStartPoint;

  // IPlayerSquad.
  void BeginPlay(const engine::Vec3& a_startPosition) override;
  void EndPlay() override;

  // The unit of a slot, or null (Unit_Player is complete here so that this also answers
  // any interface that asks for the unit as an IUnit).
  Unit_Player* GetUnit(std::int32_t a_index) const override;
  Unit_Player* GetSquadUnit(std::int32_t a_index) const override { return GetUnit(a_index); }
  // The skin id of a slot, "" when there is none.
  std::string GetActiveUnitId(std::int32_t a_index) const override;
  // The first slot holding the skin id, or -1 (also for "" and without data).
  std::int32_t GetUnitIndex(const std::string& a_unitId) const;
  bool HasSkinInActive(const std::string& a_unitId) const;
  // Puts a skin into a slot that has a unit, raises e_onNewUnitInSquad and stores the
  // record; nothing for "" or a slot without a unit.
  void SetNewUnit(const std::string& a_unitId, std::int32_t a_index);
  // Hands the unit of a slot the gun of its squad cell (logged when the slot has no unit).
  void UpdateEquippedGun(std::int32_t a_index);
  // The sum of the current damage of the units' guns.
  mpz_class GetTotalDamage() const override;
  // The time factor of stage slides: 1.5 / SPEED of the slot-0 unit, else 1.
  static float CalculateSquadMoveCoeff() { return SquadMoveCoefficient(); }
  // Slot i stands at (0, spacing × f) with f = 2.5, 1.5, ... -2.5; other indexes at 0.
  engine::Vec3 GetSquadUnitPosOffsetByIndex(std::int32_t a_index) const;

  const std::optional<SquadData>& Data() const { return m_data; }
  std::size_t UnitCount() const { return m_units.size(); }
  bool SpawningDone() const { return m_spawningDone; }

 private:
  engine::Routine SpawnRoutine(engine::Vec3 a_start);
  void OnUnitSpawned(Unit& a_unit);
  void ToggleSubsToEvents(bool a_on);
  void OnCellEvent(const Ferrule::Item& a_item, ECellType a_cellType, std::int32_t a_index);
  void OnStagePreBeginEvent(IStage& a_stage);
  void OnStageEndPlayEvent(IStage& a_stage);
  void OnSwitchBackgroundEvent(const std::string& a_envId);
  void OnGunDamageUpdateEvent(Gun& a_gun, const mpz_class& a_damage);
  void ResetSquadTransformPosition(engine::SceneObject* a_newParent);
  engine::SceneObject* StartPoint();

  std::vector<engine::Ref<Unit_Player>> m_units;
  std::optional<SquadData> m_data;
  engine::Ref<engine::SceneObject> m_ownStartPoint;
  bool m_subscribed = false;
  bool m_spawningDone = false;
};

}  // namespace game
