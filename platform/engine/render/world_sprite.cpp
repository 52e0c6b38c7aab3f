/*
 * Places a sprite's pivot-relative rectangle in the world through its object's transform, both to
 * report its bounds and to draw it. Drawing mirrors the sprite, drops it when it misses the view,
 * and only then maps its corners to the output. Enabling a sort group takes a fresh serial from
 * WorldRenderer.
 */
#include "platform/engine/render/world_sprite.h"

#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/painter.h"
#include "platform/engine/render/world_renderer.h"

namespace engine {

Rect WorldSprite::WorldBounds() const {
  if (!m_sprite) return {};
  const Vec2 size = m_sprite->WorldSize();
  const Rect local{-m_sprite->pivot.x * size.x, -m_sprite->pivot.y * size.y, size.x, size.y};
  return Bounds(TransformRect(GetTransform().LocalToWorld(), local));
}

void WorldSprite::DrawInWorld(const WorldPaint& a_paint) {
  if (!m_sprite || m_color.a <= 0.0f) return;
  const Vec2 size = m_sprite->WorldSize();
  const Rect local{-m_sprite->pivot.x * size.x, -m_sprite->pivot.y * size.y, size.x, size.y};
  Affine2 world = GetTransform().LocalToWorld();
  // Multiplied on the right, the mirror acts before the object's transform, so the pivot at local
  // 0 stays put: width 4 with pivot.x 0.25 spans -1..3, mirrored -3..1.
  if (m_flipX) world = world * Affine2{-1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};
  if (m_flipY) world = world * Affine2{1.0f, 0.0f, 0.0f, -1.0f, 0.0f, 0.0f};
  const Quad worldQuad = TransformRect(world, local);
  if (Rect::Intersect(Bounds(worldQuad), a_paint.view).width <= 0.0f) return;  // off screen
  Quad out;
  for (std::size_t i = 0; i < 4; ++i) out[i] = a_paint.toOutput.Apply(worldQuad[i]);
  a_paint.painter.DrawTexture(m_sprite->texture, m_sprite->rect, out, m_color);
}

void SortGroup::OnEnable() { m_serial = WorldRenderer::NextSerial(); }

}  // namespace engine
