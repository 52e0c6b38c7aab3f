#include "platform/engine/render/sprite_cache.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include "platform/engine/assets/asset_paths.h"
#include "platform/engine/log/log.h"

namespace engine {

SpriteCache& SpriteCache::Shared() {
  static SpriteCache cache;
  return cache;
}

SurfacePtr SpriteCache::Decode(const std::filesystem::path& a_file, std::string& o_error) {
  SurfacePtr surface(IMG_Load(a_file.string().c_str()));
  if (!surface) o_error = IMG_GetError();
  return surface;
}

std::string SpriteCache::SpriteName(std::string_view a_address) {
  std::string atlas;
  std::string name;
  if (AssetPaths::SplitAtlasAddress(a_address, atlas, name)) return name;
  return std::filesystem::path(a_address).stem().string();
}

SpritePtr SpriteCache::Store(std::string_view a_address, SurfacePtr a_surface) {
  Entry entry;
  entry.texture = Texture::FromSurface(std::move(a_surface));
  entry.sprite = Sprite::Whole(entry.texture, SpriteName(a_address));
  auto [it, inserted] = m_entries.insert_or_assign(std::string(a_address), std::move(entry));
  return it->second.sprite;
}

const SpriteCache::Entry& SpriteCache::LoadEntry(std::string_view a_address, bool a_reportMissing) {
  if (auto it = m_entries.find(std::string(a_address)); it != m_entries.end()) return it->second;
  const auto file = AssetPaths::FindFile(a_address);
  if (!file) {
    if (a_reportMissing) Log::Error(fmt::format("No picture at the address {}.", a_address));
    return m_entries[std::string(a_address)];
  }
  std::string error;
  SurfacePtr surface = Decode(*file, error);
  if (!surface) {
    Log::Error(fmt::format("Cannot read the picture {}: {}", file->string(), error));
    return m_entries[std::string(a_address)];
  }
  Store(a_address, std::move(surface));
  return m_entries[std::string(a_address)];
}

SpritePtr SpriteCache::Load(std::string_view a_address, bool a_reportMissing) {
  return LoadEntry(a_address, a_reportMissing).sprite;
}

std::shared_ptr<Texture> SpriteCache::LoadTexture(std::string_view a_address) { return LoadEntry(a_address).texture; }

SpritePtr SpriteCache::Find(std::string_view a_address) const {
  auto it = m_entries.find(std::string(a_address));
  return it == m_entries.end() ? nullptr : it->second.sprite;
}

}  // namespace engine
