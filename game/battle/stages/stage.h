#pragma once
// Stage: one stage object made from the stage template for one generated stage. It spawns
// the stage's enemies and boss inside its spawn area through its own units controller,
// slides from where it waits to the world origin when it begins, reports its completion
// with the seconds it took, passes its units' events on to the stage controller, and slides
// out and destroys itself when it ends.
//
// Rules callers rely on:
// - Spawned, then Begin (sliding in; pre-begin raised at once), then active (enemy
//   colliders on, begin raised), then complete (raised once), then End (sliding out) and
//   EndPlay (destroyed). EndPlay may come in any state and acts once.
// - It completes when it is active, its enemy team is empty and no enemy spawn is still
//   on its way, so an enemy that arrives late is fought before the stage can complete.
// - Ending it while enemies stand removes them without kill rewards and without a
//   completion.
// - Objects that others placed under it (the squad) are handed to its parent when it is
//   destroyed; a stage destroys only what it made.

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/attributes/attribute.h"
#include "framework/attributes/attribute_modifier.h"
#include "framework/attributes/big_attribute.h"
#include "game/battle/units/units_controller.h"
#include "game/core/configs/config_stages.h"
#include "game/core/interfaces/battle_interfaces.h"
#include "platform/engine/clock/date_time.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/events/event.h"

namespace engine {
class Collider2D;
class Label;
}  // namespace engine

namespace Ferrule {
class RandomSource;
}

namespace game {

class Unit;

class Stage : public engine::Component, public IStage {
 public:
  // Where it slides out to when it ends, and how long the slides take (times the squad move
  // coefficient for the slide in).
  static constexpr float kSlideInSeconds = 3.0f;
  static constexpr float kSlideDelaySeconds = 0.5f;
  static constexpr float kSlideOutSeconds = 3.0f;
  static constexpr float kSlideOutX = -14.0f;

  engine::Event<Stage&> e_onStagePreBegin;
  engine::Event<Stage&> e_onStageBegin;
  engine::Event<Stage&, double> e_onStageComplete;
  engine::Event<const Ferrule::Attribute&, const Ferrule::AttributeModifier&> e_onStageUnitAttributeChange;
  // The big attribute changes of its units; the stage controller follows the health with it.
  engine::Event<const Ferrule::BigAttribute&, const Ferrule::BigAttributeModifier&> e_onStageUnitBigAttributeChange;
  engine::Event<Unit&> e_onUnitEndPlay;
  engine::Event<Stage&> e_onStageEndPlay;

  // Template data.
  engine::Ref<engine::SceneObject> m_stageEntrance;  // where the squad stands
  engine::Ref<engine::Label> m_stageNum;
  engine::Ref<engine::Collider2D> m_spawnArea;
  engine::Ref<UnitsController> m_units;
  Ferrule::RandomSource* m_random = nullptr;  // null: the program's source

  // Sets up from a_data and spawns the enemies; called once, right after instantiation.
  void BeginPlay(const StageData& a_data);
  void Begin();
  // Slides out, then EndPlay.
  void End();
  void EndPlay();

  // IStage.
  const StageData* Data() const override { return m_data ? &*m_data : nullptr; }
  // hpPerUnit × unitsAmount + bossHp (the boss counts even when no boss visual was chosen).
  mpz_class CalculateTotalUnitsHp() const;
  engine::SceneObject* Entrance() const { return m_stageEntrance.Get(); }
  Unit* GetNearestEnemy(const Unit* a_unit) const;
  UnitsController* Units() const { return m_units.Get(); }
  bool IsActive() const { return m_stageIsActive; }
  bool IsCompleted() const { return m_completed; }
  bool HasEndedPlay() const { return m_ended; }
  // Enemy spawns asked for and not yet settled.
  int PendingSpawns() const { return m_pendingSpawns; }

  UnitSpawnData GetUnitSpawnData(const mpz_class& a_hpAmount, engine::Vec2 a_spawnPos,
                                 const std::vector<std::string>& a_possibleVisuals) const;
  // None unless the health is above 0 and the visual is not empty.
  std::optional<UnitSpawnData> GetBossSpawnData(const mpz_class& a_hpAmount, const std::optional<std::string>& a_bossVisual) const;

 private:
  Ferrule::RandomSource& Random() const;
  void SpawnEnemy(UnitSpawnData a_data);
  void OnUnitSpawnCallback(Unit& a_unit);
  void OnSpawnSettled();
  void Activate();
  void TryComplete();
  void Complete();
  void ToggleSubsToUnitsController(bool a_on);
  void OnUnitsAmountReachZeroEvent(ETeam a_team);
  void OnUnitAttributeChangeEvent(const Ferrule::Attribute& a_attrib, const Ferrule::AttributeModifier& a_mf);
  void OnUnitBigAttributeChangeEvent(const Ferrule::BigAttribute& a_attrib, const Ferrule::BigAttributeModifier& a_mf);
  void OnUnitEndPlayEvent(Unit& a_unit);
  void HandForeignChildrenToParent();

  std::optional<StageData> m_data;
  engine::DateTime m_beginTime;
  std::vector<engine::ObjectId> m_ownChildren;  // what the template made under the stage and its entrance
  int m_pendingSpawns = 0;
  bool m_stageIsActive = false;
  bool m_completed = false;
  bool m_ended = false;
  bool m_subscribedToUnits = false;
};

}  // namespace game
