#pragma once
// SpriteCache: sprites and textures by asset address, decoded once and shared while used.
//
// Addresses follow AssetPaths: a picture file (PNG or SVG) or "<atlas>[<name>]" for a
// sprite inside an atlas. A picture that cannot be found or decoded is logged once and read
// as null afterwards without touching the disk again.
//
// Release rule: the cache holds its sprites weakly. A sprite (and its texture, and the
// painters' uploads of it) lives as long as someone holds the SpritePtr or its texture, and
// is freed when the last holder lets go; a later load of the address reads the file again.
// So whoever shows a picture keeps its SpritePtr for as long as it shows it (an image, a
// world sprite, a skeleton's drawing) and drops it when done. Failures are kept for good.
//
// While SVG pixels are deferred (runs that draw only now and then, such as headless ones), an
// SVG whose root gives its width and height in whole pixels becomes a deferred texture: its
// size and sprite are ready at once, its pixels are decoded when first drawn, and a body that
// cannot be decoded is logged then and shows transparent. Other SVGs decode at once.
//
// Loading is split in two halves: Decode (reads a file, touches no shared state) and Store
// (main thread). Load does both at once. LoadAsync does them on a later frame:
// - it completes in the FrameStart phase of the next frame (at once, inside the call, while
//   AsyncLoads::CompleteAtOnce is on), on the main thread;
// - a sprite that is live in the cache is handed out at once: the task is already done;
// - its task ends Succeeded with the sprite; Faulted for an address that names no readable
//   picture (logged once, where the failure is found; a known failure faults at once);
//   Cancelled when its token is cancelled first: pass CancellationToken::ForLifetimeOf(owner)
//   and nothing is read once the owner is gone.
// One thread.

#include <filesystem>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <string_view>

#include "platform/engine/render/sprite.h"
#include "platform/engine/routines/cancellation.h"
#include "platform/engine/routines/task.h"

namespace engine {

namespace detail {
struct SpriteCacheState;
}  // namespace detail

class SpriteCache {
 public:
  SpriteCache();
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  static SpriteCache& Shared();

  // The sprite at an address: the whole picture, pivot at the centre, 100 pixels a unit.
  // a_reportMissing off: an address that names no file is not logged (lookups by name).
  SpritePtr Load(std::string_view a_address, bool a_reportMissing = true);
  std::shared_ptr<Texture> LoadTexture(std::string_view a_address);
  // The same on a later frame, cancelled with a_token (see the rules above).
  Task<SpritePtr> LoadAsync(std::string_view a_address, CancellationToken a_token = {});
  // A live cached sprite, or null when the address was never loaded, failed, or its sprite
  // was released.
  SpritePtr Find(std::string_view a_address) const;

  // Reads and decodes a picture file. Null with the reason in o_error on failure.
  static SurfacePtr Decode(const std::filesystem::path& a_file, std::string& o_error);
  // Keeps a decoded picture under an address and returns its sprite (held weakly, as every
  // entry: keep the result).
  SpritePtr Store(std::string_view a_address, SurfacePtr a_surface);

  // On: SVG pixels wait for their first use (see above). Off by default.
  static void SetDeferSvgPixels(bool a_on);
  // The size in pixels that decoding an SVG file gives, read from its root element's width and
  // height when both are whole numbers of pixels; nullopt otherwise or when it is no SVG.
  static std::optional<std::pair<int, int>> SvgPixelSize(const std::filesystem::path& a_file);

  // Addresses whose sprite or texture is still held somewhere.
  std::size_t LiveCount() const;
  // Forgets every entry, failures included; sprites still held stay valid.
  void Clear();

 private:
  // Shared with loads in flight, which hold it weakly: a cache that ends first cancels them.
  std::shared_ptr<detail::SpriteCacheState> m_state;
};

}  // namespace engine
