#pragma once
// UIMissionsReset: the refresh button of the missions panel and the label beside it. The
// button replaces the whole set at once, at no cost; the label shows the set's remaining
// time as the controller last computed it (when the set was made), once a second while play
// runs.

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/routines/routine.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class UIMissionsReset : public engine::Component {
 public:
  // Template data.
  engine::Ref<engine::Label> m_timerText;
  engine::Ref<engine::Button> m_refreshButton;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Ends, without writing, once play is not running or there is no missions controller.
  engine::Routine TimerRoutine();
  void OnRefreshClick();

  engine::RoutineHandle m_timerCoroutineHandle;
};

}  // namespace game
