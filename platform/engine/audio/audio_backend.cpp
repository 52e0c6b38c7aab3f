/*
 * Numbers backends from 1; 0 marks clips without a decoded form.
 */
#include "platform/engine/audio/audio_backend.h"

namespace engine {
namespace {
std::uint64_t g_nextSerial = 0;
}  // namespace

AudioBackend::AudioBackend() : m_serial(++g_nextSerial) {}

}  // namespace engine
