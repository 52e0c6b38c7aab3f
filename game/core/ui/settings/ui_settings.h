#pragma once
// UISettings: the settings popup: the sound, music and vibration toggles, a button that opens
// the privacy policy in the browser and a close button. It is shown and hidden through
// UIMain::ToggleSettings, by activating and deactivating its object.
//
// Rules: the two buttons are bound when the popup first comes into being and stay bound for
// its whole life. While it is shown, the back key (Escape) closes it too.

#include <string>

#include "game/core/constants/constants.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace engine {
class Button;
}

namespace game {

class UISettings : public engine::Component {
 public:
  engine::Ref<engine::Button> m_closeButton;
  engine::Ref<engine::Button> m_privacyPolicyButton;
  std::string m_privacyPolicyUrl = Constants::URL::PRIVACY_POLICY;

  void Toggle(bool a_on);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnCloseClick();
  void OnPrivacyPolicyClick();
};

}  // namespace game
