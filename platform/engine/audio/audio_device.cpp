/*
 * Holds the one current backend in a function-local static, built as a silent one on first use,
 * and swaps it by moving ownership in and out.
 */
#include "platform/engine/audio/audio_device.h"

#include "platform/engine/audio/silent_audio_backend.h"

namespace engine {
namespace {

std::unique_ptr<AudioBackend>& Current() {
  static std::unique_ptr<AudioBackend> current = std::make_unique<SilentAudioBackend>();
  return current;
}

}  // namespace

AudioBackend& AudioDevice::Backend() { return *Current(); }

std::unique_ptr<AudioBackend> AudioDevice::Install(std::unique_ptr<AudioBackend> a_backend) {
  // Null is replaced before the swap, so Install leaves the slot filled and Backend() can
  // dereference it unchecked.
  if (!a_backend) a_backend = std::make_unique<SilentAudioBackend>();
  std::unique_ptr<AudioBackend> previous = std::move(Current());
  Current() = std::move(a_backend);
  return previous;
}

SilentAudioBackend* AudioDevice::Silent() { return dynamic_cast<SilentAudioBackend*>(Current().get()); }

}  // namespace engine
