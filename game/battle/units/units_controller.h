#pragma once
// UnitsController: creates units from templates, keeps them by team and finds the nearest
// living enemy of a unit. Every stage owns one for its enemies; the main game mode owns one
// for the squad.
//
// Rules callers rely on:
// - A team keeps its units in the order they joined it; a unit is in at most one team.
// - When a registered unit ends play, in one call: e_onUnitEndPlay (kill rewards), then the
//   unit leaves its team, then, when that team is now empty, e_onUnitsAmountReachZero.
// - EndPlay lets go of every unit first and then ends them, so those ends raise neither
//   event.
// - A spawn completes on a later frame (at once with AsyncLoadsAtOnce): the unit is placed at
//   its local position, begun, registered, handed to the callback, and e_onUnitSpawn is
//   raised. A template without a Unit is destroyed; one that cannot be made yields nothing.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/attributes/attribute.h"
#include "framework/attributes/attribute_modifier.h"
#include "framework/attributes/big_attribute.h"
#include "game/battle/units/unit_data.h"
#include "game/core/constants/constants.h"
#include "game/core/interfaces/battle_interfaces.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/math.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/events/event.h"
#include "platform/engine/routines/task.h"

namespace game {

class Unit;

using ETeam = Constants::Unit::ETeam;

// A request for one unit.
struct UnitSpawnData {
  std::string prefabId;        // the unit template's name in the units folder ("Unit_Enemy")
  engine::Vec2 spawnPosition;  // local to the controller
  ETeam teamId = ETeam::NONE;
  UnitData unitData;
};

class UnitsController : public engine::Component, public IUnitsController {
 public:
  using SpawnCallback = std::function<void(Unit&)>;
  using TeamUnits = std::vector<engine::Ref<Unit>>;

  engine::Event<Unit&> e_onUnitSpawn;
  engine::Event<Unit&> e_onUnitEndPlay;
  engine::Event<const Ferrule::Attribute&, const Ferrule::AttributeModifier&> e_onUnitAttributeChange;
  // Every big attribute change of a registered unit (its health, for the stage's progress).
  engine::Event<const Ferrule::BigAttribute&, const Ferrule::BigAttributeModifier&> e_onUnitBigAttributeChange;
  engine::Event<ETeam> e_onUnitsAmountReachZero;

  void BeginPlay() {}
  // Starts a spawn without waiting for it.
  void SpawnUnit(UnitSpawnData a_data, SpawnCallback a_spawnCallback);
  // The spawned unit, or an empty handle when nothing could be spawned.
  engine::Task<engine::Ref<Unit>> SpawnUnitTask(UnitSpawnData a_data, SpawnCallback a_spawnCallback);

  // The units of a team in joining order; null for NONE and for a team never used.
  const TeamUnits* GetTeamUnits(ETeam a_team) const;
  // The nearest living, targetable unit of the other team (ENEMY for a PLAYER unit, PLAYER
  // otherwise); null when there is none.
  Unit* GetNearestEnemy(const Unit* a_unit) const;
  // The first unit of a_units at the smallest squared distance from a_pos, skipping units
  // that are gone, not Alive or have their collider off.
  static Unit* GetNearest(const engine::Vec3& a_pos, const TeamUnits* a_units);

  // Adds or removes a unit with its subscriptions; double adds and removes are logged.
  void ToggleUnit(Unit& a_unit, bool a_on);
  void EndPlay();

  static std::string TemplateAddress(const std::string& a_prefabId);

 private:
  void Subscribe(Unit& a_unit, bool a_on);
  void OnAttributeChangeEvent(const Ferrule::Attribute& a_attrib, const Ferrule::AttributeModifier& a_mf);
  void OnBigAttributeChangeEvent(const Ferrule::BigAttribute& a_attrib, const Ferrule::BigAttributeModifier& a_mf);
  void OnUnitEndPlayEvent(Unit& a_unit);

  std::optional<std::map<ETeam, TeamUnits>> m_teams;  // made on first use
};

}  // namespace game
