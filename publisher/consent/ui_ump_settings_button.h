#pragma once
// UIUMPSettingsButton: the settings-screen button that reopens the consent service's
// privacy-options form. It shows only where the service says privacy options are required
// (or cannot yet say), and its press asks the ads facade for the form (once the facade is
// ready).
//
// Rules: put the engine button on the same object before this component comes to life.
// Each time it is enabled it switches its object on or off by the requirement; an object
// switched off stays off until something switches it on again.

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/ui/selectable.h"

namespace publisher {

class UIUMPSettingsButton : public engine::Component {
 public:
  engine::Button* Button() const { return m_button.Get(); }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnClick();

  engine::Ref<engine::Button> m_button;
};

}  // namespace publisher
