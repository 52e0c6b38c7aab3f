#pragma once
// Texture: a decoded picture held in memory as 32-bit pixels (ARGB8888, the format SDL's
// software blitters are fastest with). Any painter can draw it; each painter uploads its own
// copy on first use. Shared by sprites, glyphs and texture images. A deferred texture knows
// its size at once and makes its pixels on first use (drawing), so a picture nobody draws
// (a run without a screen) costs no decoding.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/core/math.h"
#include "platform/engine/render/sdl_handles.h"

namespace engine {

class Texture : public std::enable_shared_from_this<Texture> {
 public:
  static constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

  // Takes the surface (any format; kept as kPixelFormat). Null for a null or unconvertible surface.
  static std::shared_ptr<Texture> FromSurface(SurfacePtr a_surface);
  // A picture of a_width x a_height whose pixels a_decode gives on first use. A decode that
  // fails (it logs why) or gives another size leaves the picture transparent at that size.
  // Null for sizes that are not positive or without a_decode.
  static std::shared_ptr<Texture> Deferred(int a_width, int a_height, std::function<SurfacePtr()> a_decode);
  // A picture of one colour (tests, plain rectangles).
  static std::shared_ptr<Texture> Solid(int a_width, int a_height, Color a_color);
  // A 1x1 white picture: what an image without a sprite draws, tinted by its colour.
  static const std::shared_ptr<Texture>& White();

  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  // The pixels; a deferred picture is decoded here on the first call.
  SDL_Surface* Surface() const;
  // False while a deferred picture has not been decoded yet.
  bool PixelsMade() const { return !m_decode; }
  // Unique for the life of the program; never reused.
  std::uint64_t Serial() const { return m_serial; }
  // A grey copy of the picture (luminance, alpha kept), made on first use.
  const std::shared_ptr<Texture>& Grayscale() const;

 private:
  explicit Texture(SurfacePtr a_surface);
  Texture(int a_width, int a_height, std::function<SurfacePtr()> a_decode);
  void MakePixels() const;

  int m_width;
  int m_height;
  mutable SurfacePtr m_surface;
  mutable std::function<SurfacePtr()> m_decode;
  std::uint64_t m_serial;
  mutable std::shared_ptr<Texture> m_grayscale;
};

}  // namespace engine
