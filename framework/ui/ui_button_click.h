#pragma once
// UIButtonClick: the base of the game's stand-alone buttons. It binds the engine button on
// its own object to one overridable click operation, listening only while enabled.
//
// Rules for subclasses: override OnButtonClick (the base only warns), and call the base
// routine from overrides of OnAwakeRoutine, OnEnableRoutine and OnDisableRoutine so that the
// button stays cached and the listener is added and removed. Put the engine button on the
// object before this component comes into being; without one no click arrives.

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/ui/selectable.h"

namespace Ferrule {

class UIButtonClick : public engine::Component {
 public:
  engine::Ref<engine::Button> MyButton;

  // Adds or removes the click listener; nothing without a live button.
  void ToggleClickListener(bool a_on);

 protected:
  void OnCreate() override { OnAwakeRoutine(); }
  void OnEnable() override { OnEnableRoutine(); }
  void OnDisable() override { OnDisableRoutine(); }

  virtual void OnEnableRoutine() { ToggleClickListener(true); }
  virtual void OnDisableRoutine() { ToggleClickListener(false); }
  virtual void OnAwakeRoutine() { MyButton = GetComponent<engine::Button>(); }
  virtual void OnButtonClick();

 private:
  void HandleClick() { OnButtonClick(); }
};

}  // namespace Ferrule
