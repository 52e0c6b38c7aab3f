/*
 * Maps voice ids onto SDL_mixer channels. Open brings up SDL audio, the mixer and the first
 * channels; Play then prepares the clip, takes a free channel and stores in m_owners the id it
 * returns. The other voice calls turn an id back into its channel through ChannelOf, which refuses
 * ids whose channel has since gone to a newer voice. The destructor halts the channels, then
 * closes what Open started in reverse order.
 */
#include "platform/engine/audio/sdl_mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/audio/audio_clip.h"

namespace engine {
namespace {

constexpr int kFirstChannels = 16;
constexpr int kMaxChannels = 256;
// Ten bits hold channels up to 1023, above the limit of 256. The third voice, on channel 5, gets 3
// << 10 | 5 = 3077; masking the low ten bits gives 5 back.
constexpr int kChannelBits = 10;  // voice id = serial << bits | channel

int MixerVolume(float a_volume) {
  const float v = std::clamp(a_volume, 0.0f, 1.0f);
  return static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(std::string& o_error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    o_error = SDL_GetError();
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    o_error = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<SdlMixerBackend> backend(new SdlMixerBackend());
  backend->m_owners.assign(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels)), 0);
  return backend;
}

SdlMixerBackend::~SdlMixerBackend() {
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerBackend::Prepare(const AudioClip& a_clip, std::string& o_error) {
  // The chunk is kept on the clip under this backend's serial, so a prepared clip is not loaded
  // again when it plays.
  if (a_clip.Native(Serial())) return true;
  Mix_Chunk* chunk = Mix_LoadWAV(a_clip.Path().string().c_str());
  if (!chunk) {
    o_error = Mix_GetError();
    return false;
  }
  // Freeing after the device closed only releases memory, so clips may outlive the backend.
  a_clip.SetNative(Serial(), std::shared_ptr<void>(chunk, [](void* a_chunk) { Mix_FreeChunk(static_cast<Mix_Chunk*>(a_chunk)); }));
  return true;
}

int SdlMixerBackend::FreeChannel() {
  const int free = Mix_GroupAvailable(-1);
  if (free >= 0) return free;
  const int count = static_cast<int>(m_owners.size());
  if (count >= kMaxChannels) return -1;
  // Doubles from 16 up to 256; beyond that, with the channels all busy, a new sound is dropped
  // rather than cutting off another.
  const int grown = Mix_AllocateChannels(std::min(count * 2, kMaxChannels));
  m_owners.resize(static_cast<std::size_t>(grown), 0);
  return Mix_GroupAvailable(-1);
}

VoiceId SdlMixerBackend::Play(const AudioClip& a_clip, float a_volume, bool a_loop) {
  std::string error;
  if (!Prepare(a_clip, error)) return 0;
  auto* chunk = static_cast<Mix_Chunk*>(a_clip.Native(Serial()).get());
  const int channel = FreeChannel();
  if (channel < 0) return 0;
  Mix_Volume(channel, MixerVolume(a_volume));  // before it starts, so no sample is too loud
  if (Mix_PlayChannel(channel, chunk, a_loop ? -1 : 0) < 0) return 0;
  // The counter is raised first, so the first id is already above 0, the value Play returns on
  // failure.
  const VoiceId voice = (++m_next << kChannelBits) | static_cast<VoiceId>(channel);
  m_owners[static_cast<std::size_t>(channel)] = voice;
  return voice;
}

int SdlMixerBackend::ChannelOf(VoiceId a_voice) const {
  const auto channel = static_cast<std::size_t>(a_voice & ((VoiceId{1} << kChannelBits) - 1));
  // An ended voice still owns its channel here until the next Play takes it; IsPlaying therefore
  // asks the mixer as well.
  if (a_voice == 0 || channel >= m_owners.size() || m_owners[channel] != a_voice) return -1;
  return static_cast<int>(channel);
}

void SdlMixerBackend::Stop(VoiceId a_voice) {
  const int channel = ChannelOf(a_voice);
  if (channel >= 0) Mix_HaltChannel(channel);
}

bool SdlMixerBackend::IsPlaying(VoiceId a_voice) const {
  const int channel = ChannelOf(a_voice);
  return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlMixerBackend::SetVolume(VoiceId a_voice, float a_volume) {
  const int channel = ChannelOf(a_voice);
  if (channel >= 0) Mix_Volume(channel, MixerVolume(a_volume));
}

}  // namespace engine
