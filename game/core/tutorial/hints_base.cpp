/*
 * Runs a hint from its creation to the removal of its object. OnCreate subscribes to the game
 * events, builds the overlay and begins the first step; from there CompleteStep asks
 * OnCurrentStepCompeteRoutine whether to go on and begins what GetNextStep finds. The position is
 * kept as a name and looked up in m_steps each time, so step names must be unique: in A, B, A, C,
 * finishing the second A finds index 0 and leads back to B.
 */
#include "game/core/tutorial/hints_base.h"

#include "framework/extensions/extension_methods.h"
#include "framework/ui/ui_popups.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/tutorial/ui_hints_base.h"
#include "game/core/ui/shell/ui_main.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/log/log.h"

namespace game {

void HintsBase::OnCreate() {
  GameWideEvents::e_onItemChange.Add(this, &HintsBase::OnItemChangeRelay);
  GameWideEvents::e_onBigNumChange.Add(this, &HintsBase::OnBigNumChangeRelay);
  UIMain* ui = UIMain::Exist() ? UIMain::I() : nullptr;
  engine::SceneObject* parent = ui ? ui->SafeArea() : nullptr;
  if (!m_uiPrefab.empty()) {
    if (engine::SceneObject* overlay = engine::Templates::Instantiate(m_uiPrefab, parent)) {
      m_ui = overlay->GetComponent<UIHintsBase>();
      // Under the message toasts, so that "finish the tutorial first" shows above it.
      Ferrule::UIPopUps* toasts = ui ? ui->m_popUps.Get() : nullptr;
      // Sibling indexes count within one parent, hence the check. Taking the toasts' own index
      // puts the overlay just before them in drawing order.
      if (toasts && parent && toasts->Owner().Parent() == parent) overlay->SetSiblingIndex(toasts->Owner().SiblingIndex());
    }
  }
  // Comes last because beginning the first step already notifies m_ui.
  OnHintsStartRoutine();
}

void HintsBase::OnDestroy() {
  DestroyRoutine();
  GameWideEvents::e_onItemChange.Remove(this, &HintsBase::OnItemChangeRelay);
  GameWideEvents::e_onBigNumChange.Remove(this, &HintsBase::OnBigNumChangeRelay);
}

void HintsBase::OnHintsStartRoutine() { BeginStep(Ferrule::ExtensionMethods::GetSafe(m_steps, 0)); }

void HintsBase::OnItemChangeEvent(Ferrule::Item&, std::int32_t, bool) {}
void HintsBase::OnBigNumChangeEvent(Ferrule::BigNum&, const Ferrule::BigNum&) {}

void HintsBase::BeginStep(const std::string& a_step) {
  if (a_step.empty()) {
    engine::Log::Error("Step is null!", this);
    return;
  }
  // Stored before the overlay and the hook run, so that a subclass's hook finds the new step
  // current and may even complete it at once.
  m_currentStep = a_step;
  if (UIHintsBase* ui = m_ui.Get()) ui->OnBeginStep(a_step);
  OnCurrentStepBeginRoutine();
}

void HintsBase::CompleteStep(const std::string& a_step) {
  // The object goes only at the end of the frame; a report that comes before must not end
  // the hint a second time.
  if (m_ended) return;
  if (m_currentStep.empty()) {
    engine::Log::Error("OnStepComplete -> Current step is empty! " + a_step, this);
    return;
  }
  if (a_step != m_currentStep) return;
  if (UIHintsBase* ui = m_ui.Get()) ui->OnStepComplete(a_step);
  if (OnCurrentStepCompeteRoutine()) BeginStep(GetNextStep(a_step));
}

bool HintsBase::OnCurrentStepCompeteRoutine() {
  if (m_currentStep.empty()) return true;
  const int index = GetStepIndex(m_currentStep);
  // With three steps only index 2 ends the hint. A step missing from a filled list gives -1 and
  // goes on, to an empty next step that BeginStep logs.
  if (index != static_cast<int>(m_steps.size()) - 1) return true;
  // Set before the hook, so that a report made from inside OnHintsComplete is ignored too.
  m_ended = true;
  OnHintsComplete();
  Ferrule::ExtensionMethods::CustomDestroy(engine::Ref<engine::SceneObject>(&Owner()));
  return false;
}

int HintsBase::GetStepIndex(const std::string& a_step) const {
  for (std::size_t i = 0; i < m_steps.size(); ++i) {
    if (m_steps[i] == a_step) return static_cast<int>(i);
  }
  return -1;
}

std::string HintsBase::GetNextStep(const std::string& a_step) const {
  const int index = GetStepIndex(a_step);
  if (index < 0) return {};
  // For the last step the index is one past the end, and GetSafe yields an empty name.
  return Ferrule::ExtensionMethods::GetSafe(m_steps, index + 1);
}

}  // namespace game
