/*
 * Ties the button's click event to the enabled state and sends the enable, disable and click
 * sounds through one method, which applies the screen test before asking Audio for a random
 * variant.
 */
#include "framework/audio/play_audio.h"

#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/ui/selectable.h"
#include "framework/geometry/camera_projection.h"
#include "framework/geometry/geometry.h"

namespace Ferrule {

void PlayAudio::OnEnable() {
  if (!onClickSound.empty()) {
    if (engine::Button* button = Owner().GetComponent<engine::Button>()) button->e_onClick.Add(this, &PlayAudio::OnButtonClick);
  }
  PlayPlease(onEnableSound);
}

void PlayAudio::OnDisable() {
  // Removed without looking at onClickSound, so clearing that id while enabled leaves no listener
  // behind.
  if (engine::Button* button = Owner().GetComponent<engine::Button>()) button->e_onClick.Remove(this, &PlayAudio::OnButtonClick);
  PlayPlease(onDisableSound);
}

void PlayAudio::PlayPlease(std::string_view a_soundUid) {
  if (onScreenOnly) {
    if (const engine::Camera* camera = engine::Camera::Main()) {
      // Returning before Audio is asked leaves the id's gate untouched for other players.
      if (!Geometry::IsOnScreen(CameraProjection(*camera), GetTransform().Position())) return;
    }
  }
  if (a_soundUid.empty()) return;
  Audio::PlaySound(a_soundUid, -1, type);
}

}  // namespace Ferrule
