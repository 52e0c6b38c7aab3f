#pragma once
// StageController: runs the endless chain of stages: the previous stage (sliding out), the
// current one (being fought) and the next one (spawned and waiting at a fixed anchor). It
// pays the rewards of every kill and of every completed stage, follows the current stage's
// health for the stage display, relays the stages' events for the event hub and restarts the
// chain at a given stage on request.
//
// Rules callers rely on:
// - BeginPlay's task completes once the first restart has run (with or without stages).
// - ResetStage refuses, logging "Stage reset task is still running!", while a restart runs,
//   and tells whether it accepted. The flag that guards restarts is cleared on every way a
//   restart ends, failures included.
// - Every step that waits for a stage to be made checks that its sequence is still the
//   current one (a restart starts a new sequence); a late arrival of an old sequence is
//   destroyed and changes nothing.
// - A stage is ended once. The next stage stops being "next" the moment it becomes current.
// - The stage progress follows the big HEALTH losses of the current stage's units: each hit
//   counts once, and the last kill of a stage brings it to exactly 0.
// - A kill, in one call: item rewards; for a boss 10 "PARTS" and 5 "PET_UP"; the big-number
//   rewards; e_onUnitEndPlay. Completion: rewards, best stage, partner reward,
//   e_onStageComplete, the switch to the next stage (not waited for), a save.

#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/attributes/attribute.h"
#include "framework/attributes/attribute_modifier.h"
#include "framework/attributes/big_attribute.h"
#include "game/battle/interfaces/environment_interface.h"
#include "game/core/configs/config_stages.h"
#include "game/core/interfaces/battle_interfaces.h"
#include "game/core/interfaces/interface_ref.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/routines/task.h"

namespace game {

class Stage;
class Unit;

class StageController : public engine::Component, public IStageController {
 public:
  static constexpr std::int32_t kFloatingNumberSlots = 8;
  // The template every stage is made from.
  static std::string StageTemplateAddress();

  // Scene data.
  engine::Ref<engine::SceneObject> m_nextStagePosition;  // where the next stage waits
  InterfaceRef<IEnvironment> m_environment;

  // IStageController.
  engine::Task<> BeginPlay() override;
  bool ResetStage(const StageData& a_current) override;
  void EndPlay() override;

  // The entrance of the current stage; without one it logs "Stage entrance is null!" and
  // gives the controller's own object.
  engine::SceneObject& GetCurrentStageEntrance();
  // Makes a stage of the chain a_id at a_stageNum under the controller and begins it; an
  // empty handle when it cannot be made (logged).
  engine::Task<engine::Ref<Stage>> SpawnNewStageTask(std::string a_id, std::int32_t a_stageNum);
  // Makes the next stage current: it slides in and the previous one slides out.
  engine::Task<> SwitchToTheNextStage();

  Stage* PreviousStage() const { return m_previousStage.Get(); }
  Stage* CurrentStage() const { return m_currentStage.Get(); }
  Stage* NextStage() const { return m_nextStage.Get(); }
  const mpz_class& StageTotalHP() const { return m_stageTotalHp; }
  const mpz_class& StageCurrentHP() const { return m_stageCurrentHp; }
  bool ResetStageTaskInProgress() const { return m_resetStageTaskInProgress; }

 private:
  engine::Task<> ResetStageInternal(StageData a_current);
  engine::Task<> SwitchToTheNextStage(std::uint64_t a_sequence);
  // Whether work begun for sequence a_sequence may go on.
  // Static: it is asked after waits, when the controller may be gone, and reads nothing of a
  // controller that is.
  static bool IsCurrentSequence(const engine::Ref<StageController>& a_self, std::uint64_t a_sequence);
  void PlaceAtNextStagePosition(Stage& a_stage);
  void ToggleSubsToStage(Stage* a_stage, bool a_on);
  void ToggleSubsToEnvironment(bool a_on);

  // Stage events.
  void OnStagePreBeginEvent(Stage& a_stage);
  void OnStageBeginEvent(Stage& a_stage);
  void OnStageEndPlayEvent(Stage& a_stage);
  void OnStageUnitAttributeChangeEvent(const Ferrule::Attribute& a_attrib, const Ferrule::AttributeModifier& a_mf);
  void OnStageUnitBigAttributeChangeEvent(const Ferrule::BigAttribute& a_attrib, const Ferrule::BigAttributeModifier& a_mf);
  void OnSwitchBackgroundEvent(const std::string& a_newEnv);
  void UpdateStageProgress(const mpz_class& a_delta);
  void SetStageHealthTotals();

  // Rewards (stage_controller_rewards.cpp).
  void OnUnitEndPlayEvent(Unit& a_unit);
  void OnStageCompleteEvent(Stage& a_stage, double a_stageTime);
  void MaxStageUpdateRoutine(const std::string& a_stageId, std::int32_t a_stageNum);
  void StageCompleteFlowersReward(std::int32_t a_stageNum);

  engine::Ref<Stage> m_previousStage;
  engine::Ref<Stage> m_currentStage;
  engine::Ref<Stage> m_nextStage;
  mpz_class m_stageTotalHp;
  mpz_class m_stageCurrentHp;
  std::int32_t m_index = 0;  // slot of the next floating kill number
  bool m_resetStageTaskInProgress = false;
  std::uint64_t m_sequence = 0;  // raised by every restart
  engine::Task<> m_resetTask;
  engine::TaskSource<> m_restartFinished;  // completed when the running restart ends, however it ends
  bool m_subscribedToEnvironment = false;
  std::vector<engine::ObjectId> m_subscribedStages;
};

}  // namespace game
