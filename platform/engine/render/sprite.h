#pragma once
// Sprite: a rectangle of a texture with a pivot, drawn at a number of texture pixels per
// world unit (100 by default). Sprites are immutable values shared through shared_ptr.

#include <memory>
#include <string>

#include "platform/engine/render/geometry.h"
#include "platform/engine/render/texture.h"

namespace engine {

constexpr float kPixelsPerUnit = 100.0f;

struct Sprite {
  std::shared_ptr<Texture> texture;
  // The rectangle in texture pixels, measured from the texture's lower-left corner (y up).
  Rect rect;
  // The point the sprite is placed and turned about, as a fraction of the rectangle.
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = kPixelsPerUnit;
  std::string name;

  // Size in world units.
  Vec2 WorldSize() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }

  // The whole texture, pivot at the centre, 100 pixels a unit. Null for a null texture.
  static std::shared_ptr<const Sprite> Whole(std::shared_ptr<Texture> a_texture, std::string a_name = {});
  // A rectangle of a texture. Null, with a logged error, when the rectangle is empty or does
  // not lie inside the texture, or when pixels per unit is not positive.
  static std::shared_ptr<const Sprite> Cut(std::shared_ptr<Texture> a_texture, const Rect& a_rect,
                                           Vec2 a_pivot = {0.5f, 0.5f}, float a_pixelsPerUnit = kPixelsPerUnit,
                                           std::string a_name = {});
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
