/*
 * Routes widget sounds through one replaceable function: SetPlayer stores it in a function-local
 * static, and Play falls back to Audio::PlaySound while that static holds no function.
 */
#include "framework/ui/ui_sounds.h"

#include <utility>

#include "framework/audio/audio.h"

namespace Ferrule {
namespace {

UiSounds::Player& CurrentPlayer() {
  static UiSounds::Player player;
  return player;
}

}  // namespace

void UiSounds::SetPlayer(Player a_player) { CurrentPlayer() = std::move(a_player); }

void UiSounds::Play(std::string_view a_soundId) {
  if (a_soundId.empty()) return;
  if (const Player& player = CurrentPlayer()) {
    player(a_soundId);
  } else {
    Audio::PlaySound(a_soundId);
  }
}

}  // namespace Ferrule
