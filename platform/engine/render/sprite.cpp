/*
 * Builds sprites over a shared texture, either covering all of it or cut to a checked rectangle. A
 * sprite that comes back from here has a texture, and a cut one also has a positive scale.
 */
#include "platform/engine/render/sprite.h"

#include <fmt/format.h>

#include "platform/engine/log/log.h"

namespace engine {

std::shared_ptr<const Sprite> Sprite::Whole(std::shared_ptr<Texture> a_texture, std::string a_name) {
  if (!a_texture) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  // The size is read before the texture is moved into the sprite, which leaves a_texture null.
  sprite->rect = {0.0f, 0.0f, static_cast<float>(a_texture->Width()), static_cast<float>(a_texture->Height())};
  sprite->texture = std::move(a_texture);
  sprite->name = std::move(a_name);
  return sprite;
}

std::shared_ptr<const Sprite> Sprite::Cut(std::shared_ptr<Texture> a_texture, const Rect& a_rect, Vec2 a_pivot,
                                          float a_pixelsPerUnit, std::string a_name) {
  if (!a_texture) {
    Log::Error("Cannot cut a sprite from a missing texture.");
    return nullptr;
  }
  const float w = static_cast<float>(a_texture->Width());
  const float h = static_cast<float>(a_texture->Height());
  // Touching the far edge is allowed: in a texture 64 wide, x 48 with width 16 fits and width 17
  // does not. NaN fails these comparisons and is refused too.
  const bool inside = a_rect.width > 0.0f && a_rect.height > 0.0f && a_rect.x >= 0.0f && a_rect.y >= 0.0f &&
                      a_rect.x + a_rect.width <= w && a_rect.y + a_rect.height <= h;
  if (!inside || !(a_pixelsPerUnit > 0.0f)) {
    Log::Error(fmt::format("Sprite rectangle ({}, {}, {}, {}) does not fit a {}x{} texture.", a_rect.x, a_rect.y,
                           a_rect.width, a_rect.height, w, h));
    return nullptr;
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = std::move(a_texture);
  sprite->rect = a_rect;
  sprite->pivot = a_pivot;
  sprite->pixelsPerUnit = a_pixelsPerUnit;
  sprite->name = std::move(a_name);
  return sprite;
}

}  // namespace engine
