#pragma once
// Haptics: our stand-in for the phone's haptic feedback service. A desktop has no motor to
// drive, so a played preset is only counted and remembered, which lets a test or a person
// see what the game asked for. Nothing is logged per play: the game plays one on every merge.
//
// Rules callers rely on: main thread only; Play never fails.

#include <cstddef>
#include <memory>
#include <optional>

namespace services {

// The feedback patterns the game can ask for.
enum class HapticPreset { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact, SoftImpact };

class Haptics {
 public:
  Haptics() = default;
  Haptics(const Haptics&) = delete;
  Haptics& operator=(const Haptics&) = delete;

  // The installed service, or the program's own (made on first use).
  static std::shared_ptr<Haptics> Current();
  // Installs a service for the whole program; null makes the next Current() make a new one.
  static void Install(std::shared_ptr<Haptics> a_service);

  void Play(HapticPreset a_preset);

  // Presets played so far, and the last of them.
  std::size_t PlayCount() const { return m_playCount; }
  std::optional<HapticPreset> LastPlayed() const { return m_lastPlayed; }

 private:
  std::size_t m_playCount = 0;
  std::optional<HapticPreset> m_lastPlayed;
};

// Installs a fresh service while it lives and puts the previous one back when it ends (tests).
class ScopedHaptics {
 public:
  ScopedHaptics();
  ~ScopedHaptics();
  ScopedHaptics(const ScopedHaptics&) = delete;
  ScopedHaptics& operator=(const ScopedHaptics&) = delete;

  Haptics& Service() { return *m_service; }

 private:
  std::shared_ptr<Haptics> m_service;
  std::shared_ptr<Haptics> m_previous;
};

}  // namespace services
