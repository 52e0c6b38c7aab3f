#pragma once
// SpriteCache: sprites and textures by asset address, decoded once and shared.
//
// Addresses follow AssetPaths: a picture file (PNG or SVG) or "<atlas>[<name>]" for a
// sprite inside an atlas. A picture that cannot be found or decoded is logged once and read
// as null afterwards without touching the disk again.
//
// Loading is split in two halves so that a cancellable load on a later frame can wrap it:
// Decode (reads a file, touches no shared state) and Store (main thread). Load does both at
// once; a wrapper decodes, then stores only if its owner is still alive.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/engine/render/sprite.h"

namespace engine {

class SpriteCache {
 public:
  static SpriteCache& Shared();

  // The sprite at an address: the whole picture, pivot at the centre, 100 pixels a unit.
  // a_reportMissing off: an address that names no file is not logged (lookups by name).
  SpritePtr Load(std::string_view a_address, bool a_reportMissing = true);
  std::shared_ptr<Texture> LoadTexture(std::string_view a_address);
  // A cached sprite, or null when the address was never loaded (or failed).
  SpritePtr Find(std::string_view a_address) const;

  // Reads and decodes a picture file. Null with the reason in o_error on failure.
  static SurfacePtr Decode(const std::filesystem::path& a_file, std::string& o_error);
  // Keeps a decoded picture under an address and returns its sprite.
  SpritePtr Store(std::string_view a_address, SurfacePtr a_surface);

  void Clear() { m_entries.clear(); }

 private:
  struct Entry {
    std::shared_ptr<Texture> texture;  // null: the load failed
    SpritePtr sprite;
  };
  const Entry& LoadEntry(std::string_view a_address, bool a_reportMissing = true);
  static std::string SpriteName(std::string_view a_address);

  std::unordered_map<std::string, Entry> m_entries;
};

}  // namespace engine
