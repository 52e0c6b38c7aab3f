#pragma once
// PlayAudio: plays sound ids when its object is enabled or disabled and when the button on
// its object is clicked, each time a random variant on the chosen source. With
// onScreenOnly it stays quiet while its object is off the main camera's screen.
//
// Buttons and cameras belong to the UI and drawing layers, which tell this component how to
// reach them through SetSceneAccess; until then objects count as having no button and the
// scene as having no main camera (so the on-screen test is skipped).

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/core/component.h"
#include "framework/audio/audio.h"
#include "framework/geometry/screen_projection.h"

namespace Ferrule {

class PlayAudio : public engine::Component {
 public:
  struct SceneAccess {
    // Adds (a_listen true) or removes a_player's OnButtonClick as a click listener of the
    // button on a_object; false when the object has no button.
    std::function<bool(engine::SceneObject& a_object, PlayAudio& a_player, bool a_listen)> listenToButton;
    // The main camera, or null when the scene has none.
    std::function<const ScreenProjection*()> mainCamera;
  };
  static void SetSceneAccess(SceneAccess a_access);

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
