#pragma once
// SceneAudio: the sounds of one scene. When it starts it hands its clips and its music to
// the sound manager, which replaces whatever an earlier scene registered; sounds asked for
// before that are not played.

#include <memory>
#include <vector>

#include "platform/engine/core/component.h"
#include "framework/audio/audio.h"

namespace Ferrule {

class SceneAudio : public engine::Component {
 public:
  Audio::Clips allClips;
  Audio::Clip bgMusic;
  bool setBGMusicOnStart = true;

 protected:
  void OnStart() override { Audio::InitSoundTableForScene(this); }
};

}  // namespace Ferrule
