#pragma once
// Owning handles for SDL objects, so that every early return frees what it made.

#include <SDL.h>

#include <memory>

namespace engine {

struct SurfaceDeleter {
  void operator()(SDL_Surface* a_surface) const { SDL_FreeSurface(a_surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct RendererDeleter {
  void operator()(SDL_Renderer* a_renderer) const { SDL_DestroyRenderer(a_renderer); }
};
using RendererPtr = std::unique_ptr<SDL_Renderer, RendererDeleter>;

// Channel value of a colour component in [0, 1], clamped and rounded.
inline Uint8 ToByte(float a_v) {
  if (!(a_v > 0.0f)) return 0;  // also NaN
  if (a_v >= 1.0f) return 255;
  return static_cast<Uint8>(a_v * 255.0f + 0.5f);
}

}  // namespace engine
