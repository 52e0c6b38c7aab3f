// The drawing half of the skeleton components: the slots of a posed skeleton as textured
// quads, in the world or on a canvas.

#include "platform/engine/render/painter.h"
#include "platform/engine/render/sprite_cache.h"
#include "platform/engine/skeleton/skeleton_component.h"

namespace engine {

// Keeps whatever the shared cache returns, null included, so a failing address is looked up once
// by this component and not on every draw.
const SpritePtr& SkeletonComponent::Picture(const std::string& a_address) {
  auto it = m_pictures.find(a_address);
  if (it == m_pictures.end()) it = m_pictures.emplace(a_address, SpriteCache::Shared().Load(a_address)).first;
  return it->second;
}

// Draws in the order the slots were collected, so later ones cover earlier ones. Alphas multiply:
// a slot at 0.5 with a_alpha 0.5 is painted at 0.25, and one that comes to zero is skipped before
// its picture is looked up.
void SkeletonComponent::PaintSlots(Painter& a_painter, const Affine2& a_skeletonToOutput, float a_alpha) {
  if (!m_skeleton || a_alpha <= 0.0f) return;
  m_drawScratch.clear();
  CollectDrawsIn(a_skeletonToOutput, m_drawScratch);
  const Vec2 outputSize = a_painter.OutputSize();
  const Rect output{0.0f, 0.0f, outputSize.x, outputSize.y};
  for (const SkeletonSpriteDraw& draw : m_drawScratch) {
    Color color = draw.color;
    color.a *= a_alpha;
    if (color.a <= 0.0f) continue;
    const SpritePtr& picture = Picture(draw.sprite);
    if (!picture) continue;
    const Rect local{-draw.size.x * 0.5f, -draw.size.y * 0.5f, draw.size.x, draw.size.y};
    const Quad quad = TransformRect(draw.world, local);
    if (Rect::Intersect(Bounds(quad), output).width <= 0.0f) continue;  // off screen
    a_painter.DrawTexture(picture->texture, picture->rect, quad, color);
  }
}

void SkeletonAnimation::DrawInWorld(const WorldPaint& a_paint) {
  // Applied right to left: skeleton units to the object's space, then to the world, then to the
  // output.
  PaintSlots(a_paint.painter, a_paint.toOutput * GetTransform().LocalToWorld() * SkeletonToObject(), 1.0f);
}

void SkeletonGraphic::DrawOnCanvas(const UiPaint& a_paint) {
  PaintSlots(a_paint.painter, a_paint.toOutput * SkeletonToObject(), a_paint.alpha);
}

}  // namespace engine
