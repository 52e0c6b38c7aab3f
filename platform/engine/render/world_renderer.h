#pragma once
// WorldRenderer: draws every live world drawable (sprites, skeletons) through a camera, in
// sorting order, then the debug lines (debug_lines.h) over them.

#include <cstdint>
#include <vector>

namespace engine {

class Camera;
class Painter;
class WorldDrawable;

class WorldRenderer {
 public:
  // The live drawables in drawing order (back to front).
  static std::vector<WorldDrawable*> InDrawOrder();
  // Draws them; the painter's output is taken to be the screen.
  static void Draw(Painter& a_painter, const Camera& a_camera);

  // Engine internals: the registry of live drawables, and the serials that order them and
  // sort groups.
  static void Register(WorldDrawable* a_drawable);
  static void Unregister(WorldDrawable* a_drawable);
  static std::uint64_t NextSerial();
};

}  // namespace engine
