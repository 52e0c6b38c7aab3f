/*
 * Builds a software drawing target in memory and reads or saves its pixels. The constructor works
 * in a chain, surface, then renderer, then painter, and a failure stops it before the painter
 * exists, which is what IsValid reports. PixelAt flushes queued drawing before it reads through
 * SurfacePixel.
 */
#include "platform/engine/render/offscreen_target.h"

#include <SDL_image.h>
#include <cstring>
#include <fmt/format.h>

#include "platform/engine/log/log.h"

namespace engine {

OffscreenTarget::OffscreenTarget(int a_width, int a_height) {
  // Sizes below 1 are raised to 1, so a 0 by -5 request gives a one-pixel surface.
  m_surface.reset(SDL_CreateRGBSurfaceWithFormat(0, std::max(a_width, 1), std::max(a_height, 1), 32, Texture::kPixelFormat));
  // Skipped without a surface, so the one check below catches both failures.
  if (m_surface) m_renderer.reset(SDL_CreateSoftwareRenderer(m_surface.get()));
  if (!m_renderer) {
    Log::Error(fmt::format("Cannot make an off-screen drawing target: {}", SDL_GetError()));
    return;
  }
  m_painter = std::make_unique<Painter>(m_renderer.get(), false);
}

OffscreenTarget::~OffscreenTarget() {
  m_painter.reset();  // its uploads belong to the renderer
  // The renderer draws into the surface, so it goes first; the surface is released after this body
  // as a member.
  m_renderer.reset();
}

Color OffscreenTarget::PixelAt(int a_x, int a_y) const {
  if (!m_surface) return Color::Clear();
  if (m_renderer) SDL_RenderFlush(m_renderer.get());  // drawing is queued until flushed
  return SurfacePixel(*m_surface, a_x, a_y);
}

Color SurfacePixel(const SDL_Surface& a_surface, int a_x, int a_y) {
  if (a_x < 0 || a_y < 0 || a_x >= a_surface.w || a_y >= a_surface.h) return Color::Clear();
  // Rows are pitch bytes apart, which may be more than the width times 4.
  const auto* row = static_cast<const Uint8*>(a_surface.pixels) + static_cast<std::ptrdiff_t>(a_y) * a_surface.pitch;
  Uint32 pixel = 0;
  // Copying the four bytes avoids reading them through a pointer of another type.
  std::memcpy(&pixel, row + a_x * 4, sizeof(pixel));
  Uint8 r, g, b, a;
  SDL_GetRGBA(pixel, a_surface.format, &r, &g, &b, &a);
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

bool SavePng(const SDL_Surface& a_surface, const std::string& a_path) {
  // IMG_SavePNG takes a non-const surface, hence the cast; it returns 0 on success.
  if (IMG_SavePNG(const_cast<SDL_Surface*>(&a_surface), a_path.c_str()) != 0) {
    Log::Error(fmt::format("Cannot write the picture {}: {}", a_path, IMG_GetError()));
    return false;
  }
  return true;
}

}  // namespace engine
