#include "framework/audio/play_audio.h"

#include <utility>

#include "platform/engine/core/transform.h"
#include "framework/geometry/geometry.h"

namespace Ferrule {
namespace {

PlayAudio::SceneAccess& Access() {
  static PlayAudio::SceneAccess s_access;
  return s_access;
}

}  // namespace

void PlayAudio::SetSceneAccess(SceneAccess a_access) { Access() = std::move(a_access); }

void PlayAudio::OnEnable() {
  if (!onClickSound.empty() && Access().listenToButton) Access().listenToButton(Owner(), *this, true);
  PlayPlease(onEnableSound);
}

void PlayAudio::OnDisable() {
  if (Access().listenToButton) Access().listenToButton(Owner(), *this, false);
  PlayPlease(onDisableSound);
}

void PlayAudio::PlayPlease(std::string_view a_soundUid) {
  if (onScreenOnly && Access().mainCamera) {
    if (const ScreenProjection* camera = Access().mainCamera()) {
      if (!Geometry::IsOnScreen(*camera, GetTransform().Position())) return;
    }
  }
  if (a_soundUid.empty()) return;
  Audio::PlaySound(a_soundUid, -1, type);
}

}  // namespace Ferrule
