#pragma once
// UiSounds: how the framework's widgets play an in-game sound by id (a random variant of
// the clip "S_" + id). By default the sound manager plays it (nothing sounds while none
// exists, or for an empty id); tests may put another player in its place.

#include <functional>
#include <string>
#include <string_view>

namespace Ferrule {

class UiSounds {
 public:
  using Player = std::function<void(std::string_view a_soundId)>;

  static void SetPlayer(Player a_player);
  static void Play(std::string_view a_soundId);
};

}  // namespace Ferrule
