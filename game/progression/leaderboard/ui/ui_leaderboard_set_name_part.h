#pragma once
// UILeaderboardSetNamePart: the name input of the leaderboard window. A name of at least two
// characters is sent to the controller and shown at once; a shorter one is ignored and the
// part stays open.
//
// Rules: Show with the controller and the window before use. The entered name is the
// player's text: it is never logged.

#include <string>

#include "game/progression/leaderboard/leaderboard_controller.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace engine {
class Button;
class TextField;
}  // namespace engine

namespace game {

class UILeaderboard;

class UILeaderboardSetNamePart : public engine::Component {
 public:
  // Template data.
  engine::Ref<engine::TextField> m_inputField;
  engine::Ref<engine::Button> m_okButton;

  void Show(LeaderboardController* a_controller, UILeaderboard* a_uiLeaderboard);
  void SetName(const std::string& a_value);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnOkClick();
  void OnSubmit(const std::string& a_value) { SetName(a_value); }

  engine::Ref<LeaderboardController> m_controller;
  engine::Ref<UILeaderboard> m_uiLeaderboard;
};

}  // namespace game
