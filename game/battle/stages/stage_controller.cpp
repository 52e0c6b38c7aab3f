/*
 * Keeps a chain of stages going: the one being fought, the next one waiting at its anchor and the
 * one that is leaving. A reset ends them all and makes a new current and next stage, while a
 * switch moves the chain up by one and spawns a successor. Both are coroutines that pause while a
 * template loads, so they carry a sequence number, which a reset raises, and check it after a wait
 * before touching the chain; a stage that arrives for an old number is ended. Events come from the
 * stages subscribed through ToggleSubsToStage and are passed on as the controller's own, with
 * health losses turned into progress.
 */
#include "game/battle/stages/stage_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "framework/extensions/extension_methods.h"
#include "game/battle/stages/stage.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/log/log.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

constexpr std::int32_t kHealth = static_cast<std::int32_t>(Constants::EAttributes::HEALTH);

// An id shorter than the prefix is compared whole and does not match.
bool IsRaid(std::string_view a_id) { return a_id.substr(0, std::string_view(Constants::Prefix::RAID).size()) == Constants::Prefix::RAID; }

// Clears the restart flag, and tells who waits for the restart, on every way out of it:
// failures and cancellations included.
class RestartFlagGuard {
 public:
  RestartFlagGuard(engine::Ref<StageController> a_owner, bool& a_flag, engine::TaskSource<> a_finished)
      : m_owner(std::move(a_owner)), m_flag(a_flag), m_finished(std::move(a_finished)) {}
  RestartFlagGuard(const RestartFlagGuard&) = delete;
  RestartFlagGuard& operator=(const RestartFlagGuard&) = delete;
  ~RestartFlagGuard() {
    // The flag is a member of the controller, so it may be written only while that lives. It is
    // cleared before the waiters are told, so they find the restart over; they are told even when
    // the controller is gone.
    if (m_owner) m_flag = false;
    m_finished.TrySetResult();
  }

 private:
  engine::Ref<StageController> m_owner;
  bool& m_flag;
  engine::TaskSource<> m_finished;
};

// Destroys a stage that arrived for a sequence that is no longer current.
void DropLateStage(const engine::Ref<Stage>& a_stage) {
  if (Stage* stage = a_stage.Get()) stage->EndPlay();
}

}  // namespace

std::string StageController::StageTemplateAddress() { return std::string(Constants::Path::STAGES_FOLDER) + "Stage.prefab"; }

engine::Task<> StageController::BeginPlay() {
  ToggleSubsToEnvironment(true);
  // The amount held of this item is the number of the stage to start from.
  const std::int32_t stage = MainGameMode::GetItemAmount(Type::STAGE, Id::COMMON);
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  std::optional<StageData> current = configs ? configs->stages.Get(Id::COMMON, stage) : std::nullopt;
  if (!current) {
    engine::Log::Error(fmt::format("Unable to generate stage {} {}! Please fix it!", Id::COMMON, stage), this);
    return engine::Task<>::Completed();
  }
  m_resetTask = ResetStageInternal(std::move(*current));
  return m_resetTask;
}

void StageController::EndPlay() { ToggleSubsToEnvironment(false); }

bool StageController::ResetStage(const StageData& a_current) {
  if (m_resetStageTaskInProgress) {
    engine::Log::Error("Stage reset task is still running!", this);
    return false;
  }
  // Only the id and number are taken over: SpawnNewStageTask generates the stage anew from the
  // configs, so other fields of a_current have no effect.
  StageData request;
  request.id = a_current.id;
  request.num = a_current.num;
  m_resetTask = ResetStageInternal(std::move(request));
  return true;
}

// Static and given a Ref, because after a wait the controller itself may be gone and no member
// could be called on it.
bool StageController::IsCurrentSequence(const engine::Ref<StageController>& a_self, std::uint64_t a_sequence) {
  const StageController* controller = a_self.Get();
  return controller && controller->m_sequence == a_sequence;
}

engine::Task<> StageController::ResetStageInternal(StageData a_current) {
  const engine::Ref<StageController> self(this);
  // Makes coroutines that are still waiting outdated: a switch started under 4 finds 5 when it
  // resumes, drops its stage and stops.
  const std::uint64_t sequence = ++m_sequence;
  m_resetStageTaskInProgress = true;
  // Each reset needs a new source, because the guard of the previous reset has completed the old
  // one.
  m_restartFinished = engine::TaskSource<>();
  // Lives until the coroutine ends, so the restart counts as running until the next stage has been
  // placed too, not just until the current one begins.
  const RestartFlagGuard guard(self, m_resetStageTaskInProgress, m_restartFinished);
  if (IEnvironment* environment = m_environment.Get()) environment->ResetStageRoutine();

  // The members are emptied before the stages are ended, so handlers of their end-play events find
  // no current stage that is about to vanish.
  const engine::Ref<Stage> ended[] = {m_previousStage, m_currentStage, m_nextStage};
  m_previousStage.Reset();
  m_currentStage.Reset();
  m_nextStage.Reset();
  for (const engine::Ref<Stage>& stage : ended) {
    if (Stage* live = stage.Get()) live->EndPlay();
    // An end-play handler may have destroyed the controller, and the loop must not go on to use
    // its members.
    if (!self) co_return;
  }
  // Unsubscribed after the ending, so the end-play events of these stages are still passed on.
  for (const engine::Ref<Stage>& stage : ended) ToggleSubsToStage(stage.Get(), false);

  const engine::Ref<Stage> current = co_await SpawnNewStageTask(a_current.id, a_current.num);
  if (!IsCurrentSequence(self, sequence)) {
    DropLateStage(current);
    co_return;
  }
  if (!current) {
    engine::Log::Error(fmt::format("Unable to restart the stage sequence at stage {} {}!", a_current.id, a_current.num), this);
    co_return;
  }
  m_currentStage = current;
  if (IEnvironment* environment = m_environment.Get()) environment->OnStageSwitchRoutine(current->Data()->envId);
  // Must come before Begin, which raises pre-begin at once; a later subscription would miss it.
  ToggleSubsToStage(current.Get(), true);
  SetStageHealthTotals();
  current->Begin();
  if (!self) co_return;

  // A raid is a single stage: the common chain goes on after it.
  const std::int32_t nextNum = IsRaid(a_current.id) ? MainGameMode::GetItemAmount(Type::STAGE, Id::COMMON) : a_current.num + 1;
  const engine::Ref<Stage> next = co_await SpawnNewStageTask(Id::COMMON, nextNum);
  if (!IsCurrentSequence(self, sequence)) {
    DropLateStage(next);
    co_return;
  }
  // The current stage goes on without a successor; a later switch then finds no next stage and
  // logs an error.
  if (!next) co_return;
  m_nextStage = next;
  PlaceAtNextStagePosition(*next.Get());
}

// The id is taken by value because a reference might not outlive the wait for the template. The
// failures handled here give an empty Ref, so callers test the result instead of catching.
engine::Task<engine::Ref<Stage>> StageController::SpawnNewStageTask(std::string a_id, std::int32_t a_stageNum) {
  const engine::Ref<StageController> self(this);
  const std::string address = StageTemplateAddress();
  engine::Ref<engine::SceneObject> object;
  try {
    object = co_await engine::Templates::InstantiateAsync(address, &Owner(), std::nullopt,
                                                          engine::CancellationToken::ForLifetimeOf(this));
  } catch (const std::exception&) {
    // Cancelled with the controller, or a template that could not be made (already logged).
    co_return engine::Ref<Stage>();
  }
  // Checked before the members are used again, since the controller may have gone during the wait.
  if (!self || !object) co_return engine::Ref<Stage>();
  Stage* stage = object->GetComponent<Stage>();
  if (!stage) {
    engine::Log::Error("Something went wrong! Unable to instantiate stage! " + address, this);
    Ferrule::ExtensionMethods::CustomDestroy(object);
    co_return engine::Ref<Stage>();
  }
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  std::optional<StageData> data = configs ? configs->stages.Get(a_id, a_stageNum) : std::nullopt;
  if (!data) {
    engine::Log::Error(fmt::format("Unable to generate stage {} {}! Please fix it!", a_id, a_stageNum), this);
    // The object already exists at this point, so it is removed; otherwise an unused stage would
    // stay under the controller.
    Ferrule::ExtensionMethods::CustomDestroy(object);
    co_return engine::Ref<Stage>();
  }
  // Enemy spawns start here, while the stage still waits for its turn; the enemies themselves are
  // begun on activation.
  stage->BeginPlay(*data);
  co_return engine::Ref<Stage>(stage);
}

// Ties the switch to the sequence current at the call, so a reset that comes later makes it stop.
engine::Task<> StageController::SwitchToTheNextStage() { return SwitchToTheNextStage(m_sequence); }

engine::Task<> StageController::SwitchToTheNextStage(std::uint64_t a_sequence) {
  const engine::Ref<StageController> self(this);
  // A stage completed while its restart still waits for the next stage: switch once that is there.
  if (m_resetStageTaskInProgress) {
    // Kept in a local because a later reset replaces m_restartFinished while this switch waits.
    const engine::Task<> restart = m_restartFinished.GetTask();
    try {
      co_await restart;
    } catch (const std::exception&) {
    }
  }
  if (!IsCurrentSequence(self, a_sequence)) co_return;
  const engine::Ref<Stage> current = m_nextStage;
  if (!current) {
    engine::Log::Error("There is no next stage to switch to! Please fix it!", this);
    co_return;
  }
  if (IEnvironment* environment = m_environment.Get()) environment->OnStageSwitchRoutine(current->Data()->envId);
  // Kept here: beginning the current stage at once empties PreviousStage before it is ended.
  const engine::Ref<Stage> previous = m_currentStage;
  m_previousStage = previous;
  m_currentStage = current;
  m_nextStage.Reset();
  // From here on the leaving stage no longer reports to the controller, its end-play included.
  ToggleSubsToStage(previous.Get(), false);

  // Copied before the wait, during which the stage may be destroyed.
  const std::string id = current->Data()->id;
  const std::int32_t num = current->Data()->num;
  const engine::Ref<Stage> next = co_await SpawnNewStageTask(id, num + 1);
  if (!IsCurrentSequence(self, a_sequence)) {
    DropLateStage(next);
    co_return;
  }
  // A failed spawn does not stop the switch: the current stage still begins, with no successor
  // behind it.
  if (next) {
    m_nextStage = next;
    PlaceAtNextStagePosition(*next.Get());
  }
  if (!current) co_return;
  ToggleSubsToStage(current.Get(), true);
  current->Begin();
  if (!IsCurrentSequence(self, a_sequence)) co_return;
  // The old stage is told to leave only after the new one has begun, and not if a handler started
  // another sequence meanwhile.
  if (Stage* leaving = previous.Get()) leaving->End();
}

void StageController::PlaceAtNextStagePosition(Stage& a_stage) {
  // Without an anchor the stage stays where it was made.
  if (const engine::SceneObject* anchor = m_nextStagePosition.Get()) {
    a_stage.GetTransform().SetPosition(anchor->GetTransform().Position());
  }
}

engine::SceneObject& StageController::GetCurrentStageEntrance() {
  const Stage* stage = m_currentStage.Get();
  if (engine::SceneObject* entrance = stage ? stage->Entrance() : nullptr) return *entrance;
  engine::Log::Error("Stage entrance is null!", this);
  // A reference has to be returned, so the controller's own object stands in for a missing stage
  // or entrance.
  return Owner();
}

void StageController::ToggleSubsToStage(Stage* a_stage, bool a_on) {
  if (!a_stage) return;
  const auto found = std::find(m_subscribedStages.begin(), m_subscribedStages.end(), a_stage->Id());
  // Already in the wanted state. Adding again would deliver events twice, and removing an unlisted
  // stage would pass end() to erase.
  if (a_on == (found != m_subscribedStages.end())) return;
  if (a_on) {
    m_subscribedStages.push_back(a_stage->Id());
    a_stage->e_onStagePreBegin.Add(this, &StageController::OnStagePreBeginEvent);
    a_stage->e_onStageBegin.Add(this, &StageController::OnStageBeginEvent);
    a_stage->e_onStageUnitAttributeChange.Add(this, &StageController::OnStageUnitAttributeChangeEvent);
    a_stage->e_onStageUnitBigAttributeChange.Add(this, &StageController::OnStageUnitBigAttributeChangeEvent);
    a_stage->e_onUnitEndPlay.Add(this, &StageController::OnUnitEndPlayEvent);
    a_stage->e_onStageComplete.Add(this, &StageController::OnStageCompleteEvent);
    a_stage->e_onStageEndPlay.Add(this, &StageController::OnStageEndPlayEvent);
  } else {
    m_subscribedStages.erase(found);
    a_stage->e_onStageEndPlay.Remove(this, &StageController::OnStageEndPlayEvent);
    a_stage->e_onStageComplete.Remove(this, &StageController::OnStageCompleteEvent);
    a_stage->e_onUnitEndPlay.Remove(this, &StageController::OnUnitEndPlayEvent);
    a_stage->e_onStageUnitBigAttributeChange.Remove(this, &StageController::OnStageUnitBigAttributeChangeEvent);
    a_stage->e_onStageUnitAttributeChange.Remove(this, &StageController::OnStageUnitAttributeChangeEvent);
    a_stage->e_onStageBegin.Remove(this, &StageController::OnStageBeginEvent);
    a_stage->e_onStagePreBegin.Remove(this, &StageController::OnStagePreBeginEvent);
  }
}

void StageController::ToggleSubsToEnvironment(bool a_on) {
  IEnvironment* environment = m_environment.Get();
  // Without an environment the flag stays as it is, so a later call can still subscribe.
  if (!environment || a_on == m_subscribedToEnvironment) return;
  m_subscribedToEnvironment = a_on;
  if (a_on) {
    environment->e_onSwitchBackground.Add(this, &StageController::OnSwitchBackgroundEvent);
  } else {
    environment->e_onSwitchBackground.Remove(this, &StageController::OnSwitchBackgroundEvent);
  }
}

// Puts the progress back to full. It runs at pre-begin and again at begin, so losses counted
// between the two are discarded.
void StageController::SetStageHealthTotals() {
  const Stage* stage = m_currentStage.Get();
  m_stageTotalHp = stage ? stage->CalculateTotalUnitsHp() : mpz_class(0);
  m_stageCurrentHp = m_stageTotalHp;
}

void StageController::OnStagePreBeginEvent(Stage& a_stage) {
  SetStageHealthTotals();
  e_onStagePreBegin.Raise(a_stage);
}

void StageController::OnStageBeginEvent(Stage& a_stage) {
  if (&a_stage == m_currentStage.Get()) {
    SetStageHealthTotals();
    e_onStageBegin.Raise(a_stage);
  } else {
    engine::Log::Error(fmt::format("Stage activated and current stage is not equal: {}", a_stage.Data() ? a_stage.Data()->num : -1),
                       this);
  }
  // Only the reference is dropped; a stage that is sliding out destroys itself at the end.
  m_previousStage.Reset();
}

void StageController::OnStageEndPlayEvent(Stage& a_stage) { e_onStageEndPlay.Raise(a_stage); }

void StageController::OnSwitchBackgroundEvent(const std::string& a_newEnv) { e_onSwitchBackground.Raise(a_newEnv); }

void StageController::OnStageUnitAttributeChangeEvent(const Ferrule::Attribute& a_attrib, const Ferrule::AttributeModifier& a_mf) {
  // Only the big health counts toward the progress (below), so that a modifier applied in
  // both its forms is not counted twice.
  e_onStageUnitAttributeChange.Raise(a_attrib, a_mf);
}

void StageController::OnStageUnitBigAttributeChangeEvent(const Ferrule::BigAttribute& a_attrib,
                                                         const Ferrule::BigAttributeModifier& a_mf) {
  // Only additions below zero count as progress, so healing and other modifier types are passed
  // over. A zero divider must be turned away before the division below.
  if (a_attrib.id != kHealth || a_mf.type != Ferrule::EModifierType::ADD || a_mf.value >= 0 || a_mf.divider == 0) return;
  mpz_class delta;
  // The division rounds toward zero: -7 over 2 gives -3, and -1 over 2 gives 0, which still raises
  // a progress event with unchanged health.
  mpz_tdiv_q(delta.get_mpz_t(), a_mf.value.get_mpz_t(), a_mf.divider.get_mpz_t());
  UpdateStageProgress(delta);
}

void StageController::UpdateStageProgress(const mpz_class& a_delta) {
  // The delta is a loss and so already negative: 900 with -250 becomes 650, reported against the
  // total of 900.
  m_stageCurrentHp += a_delta;
  e_onStageProgress.Raise(m_stageCurrentHp, m_stageTotalHp);
}

}  // namespace game
