#pragma once
// OffscreenTarget: a software renderer drawing into a surface in memory, for headless runs
// and tests. Needs no display and no video subsystem.

#include <memory>
#include <string>

#include "platform/engine/render/painter.h"
#include "platform/engine/render/sdl_handles.h"
#include "platform/engine/render/texture.h"

namespace engine {

class OffscreenTarget {
 public:
  // A target of that size; IsValid is false (with a logged error) when SDL refuses it.
  OffscreenTarget(int a_width, int a_height);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  bool IsValid() const { return m_painter != nullptr; }
  Painter& GetPainter() { return *m_painter; }
  int Width() const { return m_surface ? m_surface->w : 0; }
  int Height() const { return m_surface ? m_surface->h : 0; }
  // The colour of one pixel as drawn (x, y from the top-left); transparent black outside.
  Color PixelAt(int a_x, int a_y) const;

 private:
  SurfacePtr m_surface;
  RendererPtr m_renderer;
  std::unique_ptr<Painter> m_painter;
};

// Reads one pixel of a 32-bit surface (x, y from the top-left).
Color SurfacePixel(const SDL_Surface& a_surface, int a_x, int a_y);
// Writes a surface as a PNG file; false with a logged error on failure.
bool SavePng(const SDL_Surface& a_surface, const std::string& a_path);

}  // namespace engine
