/*
 * Wraps the sprite cache's load in a task, run either at once or as work posted to the runtime.
 * The callback form is built on the task form, so both share one timing.
 */
#include "framework/extensions/asset_loader.h"

#include <utility>

#include "platform/engine/assets/async_loads.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/render/sprite_cache.h"

namespace Ferrule {

engine::Task<engine::SpritePtr> AssetLoader::LoadSprite(std::string_view a_address) {
  engine::TaskSource<engine::SpritePtr> source;
  engine::Task<engine::SpritePtr> task = source.GetTask();
  // The address is copied because the viewed text may be gone by the time a posted load runs.
  auto load = [source, address = std::string(a_address)]() mutable {
    source.TrySetResult(engine::SpriteCache::Shared().Load(address));
  };
  if (engine::AsyncLoads::CompleteAtOnce() || !engine::Runtime::Exists()) {
    // The task is then already complete when the caller receives it.
    load();
  } else {
    engine::Runtime::Current().Post(std::move(load), true);
  }
  return task;
}

void AssetLoader::LoadSpriteAsync(std::string_view a_address, std::function<void(engine::SpritePtr)> a_callback) {
  if (a_address.empty() || !a_callback) return;
  LoadSprite(a_address).OnCompleted([callback = std::move(a_callback)](const engine::Task<engine::SpritePtr>& a_load) {
    callback(a_load.IsSucceeded() ? a_load.Result() : nullptr);
  });
}

}  // namespace Ferrule
