#include "platform/engine/render/world_renderer.h"

#include <algorithm>
#include <cstdint>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/painter.h"
#include "platform/engine/render/world_sprite.h"

namespace engine {
namespace {

std::vector<WorldSprite*>& Live() {
  static std::vector<WorldSprite*> sprites;
  return sprites;
}

// Where a sprite stands in the drawing order: its unit (itself, or its sort group) first,
// then its own place inside the unit.
struct SortKey {
  int unitRank;
  int unitOrder;
  std::uint64_t unitSerial;
  int ownRank;
  int ownOrder;
  std::uint64_t ownSerial;
  WorldSprite* sprite;

  bool operator<(const SortKey& a_o) const {
    if (unitRank != a_o.unitRank) return unitRank < a_o.unitRank;
    if (unitOrder != a_o.unitOrder) return unitOrder < a_o.unitOrder;
    if (unitSerial != a_o.unitSerial) return unitSerial < a_o.unitSerial;
    if (ownRank != a_o.ownRank) return ownRank < a_o.ownRank;
    if (ownOrder != a_o.ownOrder) return ownOrder < a_o.ownOrder;
    return ownSerial < a_o.ownSerial;
  }
};

const SortGroup* GroupOf(const WorldSprite& a_sprite) {
  for (const SceneObject* at = &a_sprite.Owner(); at; at = at->Parent()) {
    if (const SortGroup* group = at->GetComponent<SortGroup>(); group && group->IsActiveAndEnabled()) return group;
  }
  return nullptr;
}

std::vector<SortKey> Keys() {
  std::vector<SortKey> keys;
  keys.reserve(Live().size());
  for (WorldSprite* sprite : Live()) {
    const int rank = sprite->LayerRank();
    if (const SortGroup* group = GroupOf(*sprite)) {
      keys.push_back({group->LayerRank(), group->SortingOrder(), group->Serial(), rank, sprite->SortingOrder(),
                      sprite->Serial(), sprite});
    } else {
      keys.push_back({rank, sprite->SortingOrder(), sprite->Serial(), 0, 0, 0, sprite});
    }
  }
  std::sort(keys.begin(), keys.end());
  return keys;
}

}  // namespace

std::uint64_t WorldRenderer::NextSerial() {
  static std::uint64_t serial = 0;
  return ++serial;
}

void WorldRenderer::Register(WorldSprite* a_sprite) { Live().push_back(a_sprite); }

void WorldRenderer::Unregister(WorldSprite* a_sprite) { std::erase(Live(), a_sprite); }

std::vector<WorldSprite*> WorldRenderer::SortedSprites() {
  std::vector<WorldSprite*> sprites;
  for (const SortKey& key : Keys()) sprites.push_back(key.sprite);
  return sprites;
}

void WorldRenderer::Draw(Painter& a_painter, const Camera& a_camera) {
  const Vec2 output = a_painter.OutputSize();
  // Screen pixels (y up) to output pixels (y down).
  const Affine2 flip{1.0f, 0.0f, 0.0f, -1.0f, 0.0f, output.y};
  const Affine2 toOutput = flip * a_camera.WorldToScreenMap();
  const Rect view = a_camera.WorldView();
  for (const SortKey& key : Keys()) {
    const WorldSprite& sprite = *key.sprite;
    const SpritePtr& picture = sprite.GetSprite();
    if (!picture || sprite.GetColor().a <= 0.0f) continue;
    const Vec2 size = picture->WorldSize();
    Rect local{-picture->pivot.x * size.x, -picture->pivot.y * size.y, size.x, size.y};
    Affine2 world = sprite.GetTransform().LocalToWorld();
    if (sprite.FlipX()) world = world * Affine2{-1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};
    if (sprite.FlipY()) world = world * Affine2{1.0f, 0.0f, 0.0f, -1.0f, 0.0f, 0.0f};
    const Quad worldQuad = TransformRect(world, local);
    const Rect bounds = Bounds(worldQuad);
    if (Rect::Intersect(bounds, view).width <= 0.0f) continue;  // off screen
    Quad out;
    for (std::size_t i = 0; i < 4; ++i) out[i] = toOutput.Apply(worldQuad[i]);
    a_painter.DrawTexture(picture->texture, picture->rect, out, sprite.GetColor());
  }
}

}  // namespace engine
