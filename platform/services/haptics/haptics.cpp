/*
 * Keeps one shared haptics service for the program and counts what is played on it. Current,
 * Install and ScopedHaptics all work on the pointer held inside Installed, so the next Current
 * call sees a swap.
 */
#include "platform/services/haptics/haptics.h"

#include <utility>

namespace services {
namespace {

std::shared_ptr<Haptics>& Installed() {
  static std::shared_ptr<Haptics> installed;
  return installed;
}

}  // namespace

std::shared_ptr<Haptics> Haptics::Current() {
  std::shared_ptr<Haptics>& installed = Installed();
  if (!installed) installed = std::make_shared<Haptics>();
  return installed;
}

void Haptics::Install(std::shared_ptr<Haptics> a_service) { Installed() = std::move(a_service); }

void Haptics::Play(HapticPreset a_preset) {
  ++m_playCount;
  m_lastPlayed = a_preset;
}

// Reads Installed() and not Current(), so that an empty slot is restored as empty and no service
// is made just to be put back.
ScopedHaptics::ScopedHaptics() : m_service(std::make_shared<Haptics>()), m_previous(Installed()) {
  Haptics::Install(m_service);
}

ScopedHaptics::~ScopedHaptics() { Haptics::Install(std::move(m_previous)); }

}  // namespace services
