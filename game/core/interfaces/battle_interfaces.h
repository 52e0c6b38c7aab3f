#pragma once
// What the game core uses of the battle: the stage sequence and its events, a stage and a
// unit as the core reads them, the squad's events, the units registry and the floating
// score number. The battle's components implement these interfaces; the core reaches them
// through the main game mode (MainGameMode::SController, PController()->Squad(), ...) and
// never needs their full classes.
//
// Rules implementers keep: each event is raised at the moment its comment names, and the
// main game mode awaits BeginPlay before it begins the player controller.

#include <gmpxx.h>

#include <cstdint>
#include <string>

#include "framework/attributes/attribute.h"
#include "framework/attributes/attribute_modifier.h"
#include "game/core/configs/config_stages.h"
#include "platform/engine/events/event.h"
#include "platform/engine/core/math.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/routines/task.h"

namespace Ferrule {
class AttributeSet;
}

namespace game {

// Carried by the squad's events (never null when raised); only the battle reads them.
class Unit_Player;
class Gun;

// A stage scene object as the core reads it.
class IStage {
 public:
  virtual ~IStage() = default;
  // The generated stage it was begun with; null before it was begun.
  virtual const StageData* Data() const = 0;
};

// A unit of a stage or of the squad as the core reads it.
class IUnit {
 public:
  virtual ~IUnit() = default;
  // The unit's attribute set, which may be missing.
  virtual Ferrule::AttributeSet* Attributes() const = 0;
  // Its team, a Constants::Unit::ETeam value; 0 when it has none.
  virtual std::int32_t TeamId() const { return 0; }
  // True for a boss enemy (the boss class answers true); missions count its kill twice.
  virtual bool IsBoss() const { return false; }
};

// The stage sequence.
class IStageController {
 public:
  virtual ~IStageController() = default;

  // When the current stage starts its begin (before it slides in), its health already set.
  engine::Event<IStage&> e_onStagePreBegin;
  // When the current stage has slid in and become active.
  engine::Event<IStage&> e_onStageBegin;
  // When a stage ends play, before its units are ended and it is released.
  engine::Event<IStage&> e_onStageEndPlay;
  // For every attribute change of a unit of the current stage, before the progress update.
  engine::Event<const Ferrule::Attribute&, const Ferrule::AttributeModifier&> e_onStageUnitAttributeChange;
  // When a unit of the current stage has ended play, after an enemy's kill rewards were paid.
  engine::Event<IUnit&> e_onUnitEndPlay;
  // With the seconds since the stage began; after the completion rewards, the best-stage
  // update and the partner reward, before the next stage slides in and before saving.
  engine::Event<IStage&, double> e_onStageComplete;
  // (remaining health, total health) whenever a unit of the current stage loses health.
  engine::Event<const mpz_class&, const mpz_class&> e_onStageProgress;
  // With the name of the new background environment.
  engine::Event<const std::string&> e_onSwitchBackground;

  // Sets up the current common stage ("STAGE"/"COMMON"); the task completes when it is set up.
  virtual engine::Task<> BeginPlay() = 0;
  // Restarts the sequence at a_current (a reset task that is not waited for); false, with
  // nothing changed, while a restart is still running.
  virtual bool ResetStage(const StageData& a_current) = 0;
  virtual void EndPlay() = 0;
};

// The per-team unit registry; the main game mode only finds it for others to read.
class IUnitsController {
 public:
  virtual ~IUnitsController() = default;
};

// The player's squad, begun and ended by the player controller.
class IPlayerSquad {
 public:
  virtual ~IPlayerSquad() = default;

  // Loads the slots, subscribes and starts spawning the units at a_startPosition (a world
  // position); returns at once while they spawn.
  virtual void BeginPlay(const engine::Vec3& a_startPosition) = 0;
  virtual void EndPlay() = 0;

  // After a non-empty unit id was set at a squad position (unit, index, new unit id).
  engine::Event<Unit_Player*, std::int32_t, const std::string&> e_onNewUnitInSquad;
  // Each time a squad gun has recomputed its attributes, with its current damage.
  engine::Event<Gun*, const mpz_class&> e_onGunDamageUpdate;

  // What the squad-cell screens ask: the unit at a squad position (null when none) and the
  // skin id standing there ("" when none).
  virtual IUnit* GetUnit(std::int32_t /*a_index*/) const { return nullptr; }
  virtual std::string GetActiveUnitId(std::int32_t /*a_index*/) const { return {}; }

  // The sum of the current damage of the squad's guns; 0 without guns.
  virtual mpz_class GetTotalDamage() const { return 0; }
};

// The wandering follower that carries the pet around a squad unit.
class IWanderingFollower {
 public:
  virtual ~IWanderingFollower() = default;
  // The object it wanders around; an empty target leaves it where it is.
  virtual void SetTarget(const engine::Ref<engine::SceneObject>& a_target) = 0;
};

// The record of one floating score number, in the order of its fields.
struct DeltaScoreShowData {
  float delta = 0.0f;  // shown rounded to a whole number, ties to even; 0 shows no number
  engine::Color color = engine::Color::White();
  std::int32_t index = 0;  // chooses the direction of the move
  std::string postfix;
  float duration = 1.0f;
  float radius = 1.0f;
  float fontSize = 0.0f;
  bool outwardFlag = true;
};

// The floating score number carried by the pooled object "VFX_DeltaScoreVisual".
class IDeltaScoreVisual {
 public:
  virtual ~IDeltaScoreVisual() = default;
  // Sets the text from the data, activates the object and moves it.
  virtual void Show(const DeltaScoreShowData& a_data) = 0;
};

}  // namespace game
