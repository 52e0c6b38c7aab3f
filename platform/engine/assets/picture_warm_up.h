#pragma once
// PictureWarmUp: decodes pictures ahead of the scene that shows them, so that the scene's
// build finds them in the sprite cache instead of reading them all inside one frame. The
// files are decoded on a helper thread (SpriteCache::Decode touches no shared state) while
// the frames go on; each frame the main thread stores what is ready. The cache keeps a
// picture only while someone holds it, so the warm-up holds what it stored until the next
// scene has been built (that scene's objects hold theirs by then); then it lets go, stops the
// helper and its object ends.
//
// Rules: Start makes its own object, kept across scene loads; only scene loads that begin
// after Start count. Nothing but decoding runs off the main thread: storing, holding and every
// engine call stay on it. A picture that cannot be decoded is left to the scene's own load,
// which reports it. What is not ready by the time the scene is built is read by the build.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/render/sprite.h"

struct SDL_Thread;

namespace engine {

class Scene;

class PictureWarmUp : public Component {
 public:
  // The addresses of every picture (PNG or SVG) under the folder of a_folderAddress, named
  // as the game names them ("<folder><path>.png"), in a stable order; empty when the folder
  // does not exist or is not a safe address.
  static std::vector<std::string> PicturesIn(std::string_view a_folderAddress);
  // Makes the kept object with a warm-up of a_addresses and starts decoding them.
  static PictureWarmUp* Start(std::vector<std::string> a_addresses);

  // Pictures not yet decoded and stored (failed ones count as done).
  std::size_t PendingCount() const { return m_pending; }
  std::size_t HeldCount() const { return m_held.size(); }

 protected:
  void OnCreate() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Work;

  void Begin(std::vector<std::string> a_addresses);
  static int Decode(void* a_work);
  void StoreDecoded();
  void Release();
  void OnSceneLoaded(Scene& a_scene);

  std::shared_ptr<Work> m_work;
  SDL_Thread* m_helper = nullptr;  // an SDL thread, so SDL frees what decoding kept for it
  std::size_t m_pending = 0;
  std::vector<SpritePtr> m_held;
};

}  // namespace engine
