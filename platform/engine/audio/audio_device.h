#pragma once
// AudioDevice: the backend that plays the program's sound. It is the silent recorder until
// the program installs another (the window run installs the mixer); tests install a fresh
// silent one to inspect.

#include <memory>

#include "platform/engine/audio/audio_backend.h"

namespace engine {

class SilentAudioBackend;

class AudioDevice {
 public:
  static AudioBackend& Backend();
  // Makes a_backend the current one (null: a new silent one) and returns the previous.
  // Voices of the previous backend are not carried over.
  static std::unique_ptr<AudioBackend> Install(std::unique_ptr<AudioBackend> a_backend);
  // The current backend when it is the silent recorder, else null.
  static SilentAudioBackend* Silent();
};

}  // namespace engine
