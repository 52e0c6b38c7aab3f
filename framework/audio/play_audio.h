#pragma once
// PlayAudio: plays sound ids when its object is enabled or disabled and when the button on
// its object is clicked, each time a random variant on the chosen source. With
// onScreenOnly it stays quiet while its object is off the main camera's screen; without a
// main camera the test is skipped.
//
// It listens to the button only while it is enabled, and only when it has a click sound;
// the button must be on the object when the player is enabled.

#include <string>
#include <string_view>

#include "platform/engine/core/component.h"
#include "framework/audio/audio.h"

namespace Ferrule {

class PlayAudio : public engine::Component {
 public:
  std::string onEnableSound;
  std::string onDisableSound;
  std::string onClickSound;
  Audio::ESFXType type = Audio::ESFXType::IN_GAME;
  bool onScreenOnly = false;

  // Plays a random variant of a_soundUid; an empty id plays nothing.
  void PlayPlease(std::string_view a_soundUid);
  void OnButtonClick() { PlayPlease(onClickSound); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Ferrule
