#pragma once
// AssetLoader: sprites loaded by asset address the way the game expects of asynchronous
// loads: the result arrives on a later frame (or at once while AsyncLoads::CompleteAtOnce
// is on), on the main thread.
//
// Rules: loads share the engine's sprite cache, which keeps one decoded copy per address;
// every other hold on a sprite is the holder's shared pointer, so a sprite is released as
// soon as the last image or callback that held it lets go. A failed load (no picture at the
// address, a picture that cannot be read) gives null, logged once by the cache.

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/render/sprite.h"
#include "platform/engine/routines/task.h"

namespace Ferrule {

class AssetLoader {
 public:
  // A load that completes on a later frame with the sprite, or with null when it failed.
  static engine::Task<engine::SpritePtr> LoadSprite(std::string_view a_address);
  // Nothing for an empty address or a missing callback. Otherwise calls a_callback once, when
  // the load completes, with the sprite or with null.
  static void LoadSpriteAsync(std::string_view a_address, std::function<void(engine::SpritePtr)> a_callback);
};

}  // namespace Ferrule
