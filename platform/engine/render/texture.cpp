/*
 * Turns surfaces into textures of one pixel format with blending on, at once or on first use.
 * FromSurface and Solid convert before they construct; Deferred keeps only a size and a function,
 * which Surface runs through MakePixels when the pixels are first asked for. The pixels and the
 * grey copy are made inside const methods and kept in mutable members without a lock, so first use
 * must stay on one thread.
 */
#include "platform/engine/render/texture.h"

#include <fmt/format.h>

#include "platform/engine/log/log.h"

namespace engine {
namespace {

// Counts from 1, so 0 is never the serial of a texture.
std::uint64_t NextSerial() {
  static std::uint64_t serial = 0;
  return ++serial;
}

}  // namespace

// The surface must not be null. Its size is read before it is moved from, which holds because
// m_width and m_height are declared before m_surface.
Texture::Texture(SurfacePtr a_surface)
    : m_width(a_surface->w), m_height(a_surface->h), m_surface(std::move(a_surface)), m_serial(NextSerial()) {}

Texture::Texture(int a_width, int a_height, std::function<SurfacePtr()> a_decode)
    : m_width(a_width), m_height(a_height), m_decode(std::move(a_decode)), m_serial(NextSerial()) {}

std::shared_ptr<Texture> Texture::Deferred(int a_width, int a_height, std::function<SurfacePtr()> a_decode) {
  // An empty function is refused because an empty m_decode means that the pixels are already made.
  if (a_width <= 0 || a_height <= 0 || !a_decode) return nullptr;
  return std::shared_ptr<Texture>(new Texture(a_width, a_height, std::move(a_decode)));
}

SDL_Surface* Texture::Surface() const {
  if (m_decode) MakePixels();
  return m_surface.get();
}

void Texture::MakePixels() const {
  const std::function<SurfacePtr()> decode = std::move(m_decode);
  // Cleared before the decode runs, so a failing decode is not tried again. The explicit null is
  // needed because a moved-from std::function has no specified content.
  m_decode = nullptr;
  SurfacePtr surface = decode();
  if (surface && surface->format->format != kPixelFormat) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), kPixelFormat, 0));
  // Width and Height have already given out the promised size, so a picture of another size is
  // dropped.
  if (surface && (surface->w != m_width || surface->h != m_height)) {
    Log::Error(fmt::format("A picture expected at {}x{} was decoded at {}x{}; it shows transparent.", m_width, m_height,
                           surface->w, surface->h));
    surface.reset();
  }
  if (!surface) surface.reset(SDL_CreateRGBSurfaceWithFormat(0, m_width, m_height, 32, kPixelFormat));  // zeroed: transparent
  SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_BLEND);
  m_surface = std::move(surface);
}

std::shared_ptr<Texture> Texture::FromSurface(SurfacePtr a_surface) {
  if (!a_surface) return nullptr;
  if (a_surface->format->format != kPixelFormat) {
    SurfacePtr converted(SDL_ConvertSurfaceFormat(a_surface.get(), kPixelFormat, 0));
    if (!converted) return nullptr;
    a_surface = std::move(converted);
  }
  SDL_SetSurfaceBlendMode(a_surface.get(), SDL_BLENDMODE_BLEND);
  return std::shared_ptr<Texture>(new Texture(std::move(a_surface)));
}

std::shared_ptr<Texture> Texture::Solid(int a_width, int a_height, Color a_color) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, a_width, a_height, 32, kPixelFormat));
  if (!surface) return nullptr;
  SDL_FillRect(surface.get(), nullptr,
               SDL_MapRGBA(surface->format, ToByte(a_color.r), ToByte(a_color.g), ToByte(a_color.b), ToByte(a_color.a)));
  return FromSurface(std::move(surface));
}

const std::shared_ptr<Texture>& Texture::White() {
  static const std::shared_ptr<Texture> white = Solid(1, 1, Color::White());
  return white;
}

const std::shared_ptr<Texture>& Texture::Grayscale() const {
  if (m_grayscale) return m_grayscale;
  // Converting to the same format still gives a new surface, so the original keeps its colours.
  SurfacePtr copy(SDL_ConvertSurfaceFormat(Surface(), kPixelFormat, 0));
  if (!copy) return m_grayscale;
  if (SDL_LockSurface(copy.get()) == 0) {
    for (int y = 0; y < copy->h; ++y) {
      // Rows are stepped by pitch, in bytes, since a row may be longer than its pixels.
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(copy->pixels) + static_cast<std::ptrdiff_t>(y) * copy->pitch);
      for (int x = 0; x < copy->w; ++x) {
        const Uint32 p = row[x];  // 0xAARRGGBB
        // The weights add up to 1, so grey stays within 255. Opaque red gives 0.299 * 255 = 76.2,
        // stored as 0xFF4C4C4C.
        const float lum = 0.299f * ((p >> 16) & 0xFF) + 0.587f * ((p >> 8) & 0xFF) + 0.114f * (p & 0xFF);
        const Uint32 grey = static_cast<Uint32>(lum + 0.5f);
        row[x] = (p & 0xFF000000u) | (grey << 16) | (grey << 8) | grey;
      }
    }
    SDL_UnlockSurface(copy.get());
  }
  m_grayscale = FromSurface(std::move(copy));
  return m_grayscale;
}

}  // namespace engine
