/*
 * Spawns units from templates, keeps them in one list per team and passes their events on to its
 * own listeners. A spawned unit begins play, is put on its team's list and is then announced. When
 * it ends play, its own event brings it back here to be taken off the list, and an emptied team is
 * reported. Callbacks and listeners may destroy the unit or this controller, so references to both
 * are checked again after such calls.
 */
#include "game/battle/units/units_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "framework/extensions/extension_methods.h"
#include "game/battle/units/unit.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/log/log.h"

namespace game {
namespace {

bool Holds(const UnitsController::TeamUnits& a_units, const Unit& a_unit) {
  // Compares ids instead of pointers, so entries whose unit is already gone can be compared
  // without being dereferenced.
  return std::any_of(a_units.begin(), a_units.end(), [&a_unit](const engine::Ref<Unit>& a_ref) { return a_ref.Id() == a_unit.Id(); });
}

}  // namespace

std::string UnitsController::TemplateAddress(const std::string& a_prefabId) {
  return std::string(Constants::Path::UNIT_PREFABS_FOLDER) + a_prefabId + ".prefab";
}

void UnitsController::SpawnUnit(UnitSpawnData a_data, SpawnCallback a_spawnCallback) {
  // The task is dropped, so a caller of this form learns of success only through the callback or
  // e_onUnitSpawn. A failed spawn calls neither.
  SpawnUnitTask(std::move(a_data), std::move(a_spawnCallback));
}

engine::Task<engine::Ref<Unit>> UnitsController::SpawnUnitTask(UnitSpawnData a_data, SpawnCallback a_spawnCallback) {
  // The coroutine can resume after the controller is gone, so self is checked before a member is
  // used.
  const engine::Ref<UnitsController> self(this);
  engine::Ref<engine::SceneObject> object;
  try {
    object = co_await engine::Templates::InstantiateAsync(TemplateAddress(a_data.prefabId), &Owner(), std::nullopt,
                                                          engine::CancellationToken::ForLifetimeOf(this));
  } catch (const std::exception&) {
    // Cancelled with the controller, or a template that could not be made (already logged).
    co_return engine::Ref<Unit>();
  }
  if (!self || !object) co_return engine::Ref<Unit>();
  object->GetTransform().SetLocalPosition({a_data.spawnPosition.x, a_data.spawnPosition.y, 0.0f});
  Unit* unit = object->GetComponent<Unit>();
  if (!unit) {
    // A template without a Unit would otherwise leave a stray object under the controller.
    Ferrule::ExtensionMethods::CustomDestroy(object);
    co_return engine::Ref<Unit>();
  }
  const engine::Ref<Unit> spawned(unit);
  // Comes before ToggleUnit, which files the unit by the team id passed in here.
  unit->BeginPlay(a_data.unitData, static_cast<std::int32_t>(a_data.teamId));
  if (!self || !spawned) co_return spawned;
  ToggleUnit(*unit, true);
  if (a_spawnCallback) a_spawnCallback(*unit);
  // The callback runs before the event, so whoever asked for the unit can set it up before other
  // listeners hear of it. The event is skipped if the callback destroyed the unit or the
  // controller.
  if (self && spawned) e_onUnitSpawn.Raise(*unit);
  co_return spawned;
}

const UnitsController::TeamUnits* UnitsController::GetTeamUnits(ETeam a_team) const {
  if (a_team == ETeam::NONE || !m_teams) return nullptr;
  const auto it = m_teams->find(a_team);
  return it == m_teams->end() ? nullptr : &it->second;
}

Unit* UnitsController::GetNearestEnemy(const Unit* a_unit) const {
  if (!a_unit) return nullptr;
  // A unit of any team other than PLAYER is given PLAYER as its opposite.
  const ETeam opposite = a_unit->TeamId() == static_cast<std::int32_t>(ETeam::PLAYER) ? ETeam::ENEMY : ETeam::PLAYER;
  return GetNearest(a_unit->GetTransform().Position(), GetTeamUnits(opposite));
}

Unit* UnitsController::GetNearest(const engine::Vec3& a_pos, const TeamUnits* a_units) {
  if (!a_units) return nullptr;
  Unit* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (const engine::Ref<Unit>& ref : *a_units) {
    Unit* unit = ref.Get();
    if (!unit || !unit->Alive() || !unit->ColliderEnabled()) continue;
    // Squared lengths sort the same way as lengths and need no root: offsets of (3, 4) and (6, 8)
    // compare as 25 and 100.
    const float distance = (unit->GetTransform().Position() - a_pos).SqrLength();
    // A unit at exactly the best distance does not replace the one met first.
    if (distance < best) {
      best = distance;
      nearest = unit;
    }
  }
  return nearest;
}

void UnitsController::ToggleUnit(Unit& a_unit, bool a_on) {
  const ETeam team = static_cast<ETeam>(a_unit.TeamId());
  const int t = a_unit.TeamId();
  if (a_on) {
    if (!m_teams) m_teams.emplace();
    TeamUnits& units = (*m_teams)[team];
    // A second entry would also mean a second subscription, so the unit's events would be passed
    // on twice.
    if (Holds(units, a_unit)) {
      engine::Log::Error(fmt::format("Team {0} has already been added to team {1}", t, t), this);
      return;
    }
    Subscribe(a_unit, true);
    units.emplace_back(&a_unit);
    return;
  }
  if (!m_teams) return;
  const auto it = m_teams->find(team);
  if (it == m_teams->end()) return;
  TeamUnits& units = it->second;
  if (!Holds(units, a_unit)) {
    engine::Log::Error(fmt::format("Team {0} has already been removed from team {1}", t, t), this);
    return;
  }
  // Units destroyed without ending play go too, so that they cannot keep a team from emptying.
  std::erase_if(units, [&a_unit](const engine::Ref<Unit>& a_ref) { return !a_ref || a_ref.Id() == a_unit.Id(); });
  // The team's key stays in the map even when its list is now empty. OnUnitEndPlayEvent relies on
  // that to find the list and see that it is empty.
  Subscribe(a_unit, false);
}

void UnitsController::Subscribe(Unit& a_unit, bool a_on) {
  if (a_on) {
    a_unit.e_onAttributeChange.Add(this, &UnitsController::OnAttributeChangeEvent);
    a_unit.e_onBigAttributeChange.Add(this, &UnitsController::OnBigAttributeChangeEvent);
    a_unit.e_onEndPlay.Add(this, &UnitsController::OnUnitEndPlayEvent);
  } else {
    // When a unit ends play by itself, this runs from inside that unit's e_onEndPlay, so the
    // handler is removed while the event is being raised.
    a_unit.e_onEndPlay.Remove(this, &UnitsController::OnUnitEndPlayEvent);
    a_unit.e_onBigAttributeChange.Remove(this, &UnitsController::OnBigAttributeChangeEvent);
    a_unit.e_onAttributeChange.Remove(this, &UnitsController::OnAttributeChangeEvent);
  }
}

void UnitsController::OnAttributeChangeEvent(const Ferrule::Attribute& a_attrib, const Ferrule::AttributeModifier& a_mf) {
  e_onUnitAttributeChange.Raise(a_attrib, a_mf);
}

void UnitsController::OnBigAttributeChangeEvent(const Ferrule::BigAttribute& a_attrib, const Ferrule::BigAttributeModifier& a_mf) {
  e_onUnitBigAttributeChange.Raise(a_attrib, a_mf);
}

void UnitsController::OnUnitEndPlayEvent(Unit& a_unit) {
  const engine::Ref<UnitsController> self(this);
  const engine::Ref<Unit> unit(&a_unit);
  // Raised while the unit is still on its team's list, so listeners that count the team still
  // include it.
  e_onUnitEndPlay.Raise(a_unit);
  if (!self || !unit) return;
  ToggleUnit(a_unit, false);
  if (!m_teams) return;
  const ETeam team = static_cast<ETeam>(a_unit.TeamId());
  const auto it = m_teams->find(team);
  if (it == m_teams->end()) {
    engine::Log::Error(fmt::format("Something went wrong with the team {}", a_unit.TeamId()), this);
    return;
  }
  // With two units on a team, the first end leaves one and raises nothing. The second leaves none
  // and reports the team.
  if (it->second.empty()) e_onUnitsAmountReachZero.Raise(team);
}

void UnitsController::EndPlay() {
  if (!m_teams) return;
  std::vector<TeamUnits> copies;
  // Copied because ToggleUnit erases from the stored lists, which would upset a loop running over
  // them.
  for (const auto& [team, units] : *m_teams) copies.push_back(units);
  for (const TeamUnits& units : copies) {
    for (const engine::Ref<Unit>& ref : units) {
      // The whole team is taken off and unsubscribed before any of its units ends. The ends below
      // therefore do not come back through OnUnitEndPlayEvent, and no emptied team is reported
      // during shutdown.
      if (Unit* unit = ref.Get()) ToggleUnit(*unit, false);
    }
    for (const engine::Ref<Unit>& ref : units) {
      // The reference is asked again, because ending one unit may have destroyed another.
      if (Unit* unit = ref.Get()) unit->EndPlay(true);
    }
  }
}

}  // namespace game
