#pragma once
// WorldRenderer: draws every live world sprite through a camera, in sorting order.

#include <cstdint>
#include <vector>

namespace engine {

class Camera;
class Painter;
class WorldSprite;

class WorldRenderer {
 public:
  // The live sprites in drawing order (back to front).
  static std::vector<WorldSprite*> SortedSprites();
  // Draws them; the painter's output is taken to be the screen.
  static void Draw(Painter& a_painter, const Camera& a_camera);

  // Engine internals: the registry of live sprites.
  static void Register(WorldSprite* a_sprite);
  static void Unregister(WorldSprite* a_sprite);
  static std::uint64_t NextSerial();
};

}  // namespace engine
