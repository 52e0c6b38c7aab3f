/*
 * Maps picture addresses to sprites without keeping them alive: an entry refers weakly to its
 * sprite and texture, so pictures last as long as their users hold them. A load first looks for a
 * live entry, then for a remembered failure, and only then reads and decodes the file.
 * Asynchronous loads repeat these checks when their turn comes, since the table may have changed
 * while they waited. SVG files of a readable size can be given a texture whose pixels are decoded
 * later.
 */
#include "platform/engine/render/sprite_cache.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <stdexcept>
#include <unordered_map>

#include "platform/engine/assets/asset_paths.h"
#include "platform/engine/assets/async_loads.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/log/log.h"

namespace engine {

struct detail::SpriteCacheState {
  struct Entry {
    std::weak_ptr<const Sprite> sprite;
    std::weak_ptr<Texture> texture;
    // Marks an address whose load failed, so that later loads answer at once without reading the
    // disk. Sweeping keeps such entries.
    bool failed = false;
  };
  std::unordered_map<std::string, Entry> entries;
  std::size_t sweepAt = 64;

  // The entry of an address, or null.
  Entry* Find(std::string_view a_address) {
    auto it = entries.find(std::string(a_address));
    return it == entries.end() ? nullptr : &it->second;
  }

  // Entries whose sprite and texture were both released are dropped once the table has
  // doubled since the last sweep, so that it never grows with addresses nobody uses.
  void SweepReleased() {
    if (entries.size() < sweepAt) return;
    std::erase_if(entries, [](const auto& a_item) {
      const Entry& entry = a_item.second;
      return !entry.failed && entry.sprite.expired() && entry.texture.expired();
    });
    // The threshold follows the survivors, which spreads the cost of sweeping over many
    // insertions: with 100 entries left the next sweep waits for 200, with 10 left for 64.
    sweepAt = std::max<std::size_t>(64, entries.size() * 2);
  }

  Entry& Put(std::string_view a_address) {
    // Sweeping comes before the lookup, as it could otherwise erase the new, still empty entry and
    // leave the returned reference dangling.
    SweepReleased();
    return entries[std::string(a_address)];
  }
};

namespace {

std::string SpriteName(std::string_view a_address) {
  std::string atlas;
  std::string name;
  if (AssetPaths::SplitAtlasAddress(a_address, atlas, name)) return name;
  return std::filesystem::path(a_address).stem().string();
}

// The live sprite of an entry, remade from its texture when only the texture is still held
// (text glyph runs and texture images keep textures without their sprites).
SpritePtr Live(detail::SpriteCacheState& a_state, std::string_view a_address) {
  auto* entry = a_state.Find(a_address);
  if (!entry || entry->failed) return nullptr;
  if (SpritePtr sprite = entry->sprite.lock()) return sprite;
  std::shared_ptr<Texture> texture = entry->texture.lock();
  if (!texture) return nullptr;
  SpritePtr sprite = Sprite::Whole(std::move(texture), SpriteName(a_address));
  // The remade sprite is stored so that later callers share it rather than each getting one of
  // their own.
  entry->sprite = sprite;
  return sprite;
}

bool KnownFailure(detail::SpriteCacheState& a_state, std::string_view a_address) {
  const auto* entry = a_state.Find(a_address);
  return entry && entry->failed;
}

// One switch for the whole process, not one per cache.
bool g_deferSvgPixels = false;

SpritePtr StoreTexture(detail::SpriteCacheState& a_state, std::string_view a_address, std::shared_ptr<Texture> texture) {
  SpritePtr sprite = Sprite::Whole(texture, SpriteName(a_address));
  auto& entry = a_state.Put(a_address);
  entry.texture = texture;
  entry.sprite = sprite;
  // Also clears an earlier failure, so a picture stored by hand makes a failed address usable.
  entry.failed = !sprite;
  return sprite;
}

SpritePtr StoreIn(detail::SpriteCacheState& a_state, std::string_view a_address, SurfacePtr a_surface) {
  return StoreTexture(a_state, a_address, Texture::FromSurface(std::move(a_surface)));
}

// A deferred texture for an SVG of a known size, or null to decode it now.
std::shared_ptr<Texture> DeferredSvg(const std::filesystem::path& a_file) {
  if (!g_deferSvgPixels) return nullptr;
  const std::optional<std::pair<int, int>> size = SpriteCache::SvgPixelSize(a_file);
  if (!size) return nullptr;
  // The file path is captured by value because the decoder may run long after this call has
  // returned. A failure at that time is logged and does not mark the address as failed.
  return Texture::Deferred(size->first, size->second, [a_file]() -> SurfacePtr {
    std::string reason;
    SurfacePtr surface = SpriteCache::Decode(a_file, reason);
    if (!surface) Log::Error(fmt::format("Cannot read the picture {}: {}", a_file.string(), reason));
    return surface;
  });
}

// The whole number of pixels in a width or height attribute ("1200" or "1200px"), or 0.
int WholePixels(std::string_view a_tag, std::string_view a_name) {
  std::size_t at = 0;
  while ((at = a_tag.find(a_name, at)) != std::string_view::npos) {
    // The name must follow white space and be followed by an equals sign and a quote, so the
    // "width" inside "stroke-width" is passed over and the search goes on.
    const bool own = at > 0 && std::isspace(static_cast<unsigned char>(a_tag[at - 1])) &&
                     a_tag.substr(at + a_name.size(), 2) == "=\"";
    at += a_name.size();
    if (!own) continue;
    std::string_view value = a_tag.substr(at + 2);
    value = value.substr(0, value.find('"'));
    if (value.size() > 2 && value.substr(value.size() - 2) == "px") value.remove_suffix(2);
    // At most five digits are taken, which keeps the sum below from overflowing. "1200px" loses
    // its suffix and gives 1200, while "100%" and "12.5" meet a character that is no digit and
    // give 0.
    if (value.empty() || value.size() > 5) return 0;
    int pixels = 0;
    for (const char c : value) {
      if (c < '0' || c > '9') return 0;
      pixels = pixels * 10 + (c - '0');
    }
    return pixels;
  }
  return 0;
}

// Reads, decodes and stores a picture. On failure the address is marked failed and null
// comes back with the reason in o_error, logged unless the file is missing and
// a_reportMissing is off.
SpritePtr ReadAndStore(detail::SpriteCacheState& a_state, std::string_view a_address, bool a_reportMissing,
                       std::string& o_error) {
  const auto file = AssetPaths::FindFile(a_address);
  if (!file) {
    o_error = fmt::format("No picture at the address {}.", a_address);
    if (a_reportMissing) Log::Error(o_error);
  } else {
    // A deferred picture counts as loaded here, before any of its pixels have been decoded.
    if (std::shared_ptr<Texture> deferred = DeferredSvg(*file)) return StoreTexture(a_state, a_address, std::move(deferred));
    std::string reason;
    SurfacePtr surface = SpriteCache::Decode(*file, reason);
    if (surface) {
      if (SpritePtr sprite = StoreIn(a_state, a_address, std::move(surface))) return sprite;
      reason = "its pixels cannot be converted";
    }
    o_error = fmt::format("Cannot read the picture {}: {}", file->string(), reason);
    Log::Error(o_error);
  }
  // Replaces the whole entry, dropping any old references. The address then stays failed until a
  // picture is stored for it or the cache is cleared.
  a_state.Put(a_address) = {{}, {}, true};
  return nullptr;
}

std::exception_ptr FailureOf(std::string_view a_address) {
  return std::make_exception_ptr(std::runtime_error(fmt::format("No readable picture at the address {}.", a_address)));
}

// A load waiting for its turn. It refers to the cache's state weakly, so a queued load neither
// keeps a destroyed cache's table alive nor touches it; Complete cancels the task in that case.
struct PendingLoad {
  std::string address;
  std::weak_ptr<detail::SpriteCacheState> state;
  TaskSource<SpritePtr> source;
};

void Complete(PendingLoad& a_load) {
  if (a_load.source.IsDone()) return;  // cancelled while it waited
  const std::shared_ptr<detail::SpriteCacheState> state = a_load.state.lock();
  if (!state) {
    a_load.source.TrySetCancelled();
    return;
  }
  // An earlier load of the same address may have finished in the meantime.
  if (SpritePtr sprite = Live(*state, a_load.address)) {
    a_load.source.TrySetResult(std::move(sprite));
    return;
  }
  if (KnownFailure(*state, a_load.address)) {
    a_load.source.TrySetException(FailureOf(a_load.address), true);
    return;
  }
  std::string error;
  if (SpritePtr sprite = ReadAndStore(*state, a_load.address, true, error)) {
    a_load.source.TrySetResult(std::move(sprite));
  } else {
    a_load.source.TrySetException(std::make_exception_ptr(std::runtime_error(error)), true);
  }
}

}  // namespace

SpriteCache::SpriteCache() : m_state(std::make_shared<detail::SpriteCacheState>()) {}

SpriteCache::~SpriteCache() = default;

SpriteCache& SpriteCache::Shared() {
  static SpriteCache cache;
  return cache;
}

SurfacePtr SpriteCache::Decode(const std::filesystem::path& a_file, std::string& o_error) {
  SurfacePtr surface(IMG_Load(a_file.string().c_str()));
  if (!surface) o_error = IMG_GetError();
  return surface;
}

void SpriteCache::SetDeferSvgPixels(bool a_on) { g_deferSvgPixels = a_on; }

std::optional<std::pair<int, int>> SpriteCache::SvgPixelSize(const std::filesystem::path& a_file) {
  if (a_file.extension() != ".svg") return std::nullopt;
  std::ifstream stream(a_file, std::ios::binary);
  // Only the first 4096 bytes are searched. If the svg tag does not end within them the size
  // counts as unknown, and the picture is decoded at once.
  std::string head(4096, '\0');
  stream.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(stream.gcount()));
  const std::size_t open = head.find("<svg");
  if (open == std::string::npos) return std::nullopt;
  const std::size_t close = head.find('>', open);
  if (close == std::string::npos) return std::nullopt;
  const std::string_view tag = std::string_view(head).substr(open, close - open);
  const int width = WholePixels(tag, "width");
  const int height = WholePixels(tag, "height");
  // Both sides are needed: a file that gives only a width, or gives it in percent, is not
  // deferred.
  if (width <= 0 || height <= 0) return std::nullopt;
  return std::pair{width, height};
}

SpritePtr SpriteCache::Store(std::string_view a_address, SurfacePtr a_surface) {
  return StoreIn(*m_state, a_address, std::move(a_surface));
}

SpritePtr SpriteCache::Load(std::string_view a_address, bool a_reportMissing) {
  if (SpritePtr sprite = Live(*m_state, a_address)) return sprite;
  // A remembered failure returns null without logging again, even when a_reportMissing is on.
  if (KnownFailure(*m_state, a_address)) return nullptr;
  std::string error;
  return ReadAndStore(*m_state, a_address, a_reportMissing, error);
}

std::shared_ptr<Texture> SpriteCache::LoadTexture(std::string_view a_address) {
  const SpritePtr sprite = Load(a_address);
  // The caller keeps only the texture, so the sprite may expire at once; the next Load then makes
  // a new sprite over the same texture.
  return sprite ? sprite->texture : nullptr;
}

Task<SpritePtr> SpriteCache::LoadAsync(std::string_view a_address, CancellationToken a_token) {
  // Cancellation is checked before the cache, so a cancelled token gives a cancelled task even for
  // a picture that is ready.
  if (a_token.IsCancelled()) return Task<SpritePtr>::Cancelled();
  if (SpritePtr sprite = Live(*m_state, a_address)) return Task<SpritePtr>::FromResult(std::move(sprite));
  if (KnownFailure(*m_state, a_address)) return Task<SpritePtr>::FromException(FailureOf(a_address), true);
  auto load = std::make_shared<PendingLoad>();
  load->address = std::string(a_address);
  load->state = m_state;
  load->source = TaskSource<SpritePtr>(a_token);
  // The task is taken before Complete can run, so it reports the outcome whether the load finishes
  // here or later.
  Task<SpritePtr> task = load->source.GetTask();
  if (AsyncLoads::CompleteAtOnce()) {
    Complete(*load);
  } else {
    // The closure shares ownership of the load, which keeps its address and task source alive
    // until it has run.
    Runtime::Current().Post([load] { Complete(*load); }, true);
  }
  return task;
}

SpritePtr SpriteCache::Find(std::string_view a_address) const { return Live(*m_state, a_address); }

std::size_t SpriteCache::LiveCount() const {
  return static_cast<std::size_t>(std::count_if(m_state->entries.begin(), m_state->entries.end(), [](const auto& a_item) {
    // Counts pictures somebody still holds; failed entries and released ones not yet swept are
    // left out.
    return !a_item.second.failed && (!a_item.second.sprite.expired() || !a_item.second.texture.expired());
  }));
}

// Forgets failures too, so those addresses are read again. Sprites still held stay valid, but a
// new load of their address makes a separate one.
void SpriteCache::Clear() { m_state->entries.clear(); }

}  // namespace engine
