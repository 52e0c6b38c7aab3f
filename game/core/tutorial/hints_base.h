#pragma once
// HintsBase: the step machine every hint derives from. A hint walks its ordered list of
// named steps; for each step its overlay shows the pieces named after the step, and a
// subclass reports through CompleteStep when the player did what the step asks. After the
// last step it runs OnHintsComplete and removes its own object.
//
// Rules:
// - Fields are editor data: set m_steps and m_uiPrefab in the template's builder, before the
//   hooks run; the overlay is made and the first step begun when the object is created.
// - CompleteStep counts only for the step under way; any other report is ignored silently,
//   and once the last step is done every report is.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/bignum/big_num.h"
#include "framework/items/item.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace game {

class UIHintsBase;

class HintsBase : public engine::Component {
 public:
  std::vector<std::string> m_steps;
  std::string m_uiPrefab;  // address of the overlay's template
  engine::Ref<UIHintsBase> m_ui;

  const std::string& CurrentStep() const { return m_currentStep; }
  void BeginStep(const std::string& a_step);
  void CompleteStep(const std::string& a_step);
  // Position in m_steps, or -1.
  int GetStepIndex(const std::string& a_step) const;
  // The step after the first occurrence of a_step, or "" when absent or last.
  std::string GetNextStep(const std::string& a_step) const;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

  virtual void OnHintsStartRoutine();
  virtual void OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t a_delta, bool a_newItem);
  virtual void OnBigNumChangeEvent(Ferrule::BigNum& a_current, const Ferrule::BigNum& a_delta);
  virtual void OnCurrentStepBeginRoutine() {}
  // True when the next step should begin; for the last step it ends the hint and says false.
  virtual bool OnCurrentStepCompeteRoutine();
  virtual void DestroyRoutine() {}
  virtual void OnHintsComplete() {}

  std::string m_currentStep;

 private:
  bool m_ended = false;  // the last step is done; the object goes at the end of the frame

  void OnItemChangeRelay(Ferrule::Item& a_current, std::int32_t a_delta, bool a_newItem) {
    OnItemChangeEvent(a_current, a_delta, a_newItem);
  }
  void OnBigNumChangeRelay(Ferrule::BigNum& a_current, const Ferrule::BigNum& a_delta) {
    OnBigNumChangeEvent(a_current, a_delta);
  }
};

}  // namespace game
