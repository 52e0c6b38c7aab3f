/*
 * Keeps a list of the drawables now in the world and draws them back to front through a camera.
 * Drawables add and remove themselves through Register and Unregister; each draw builds fresh sort
 * keys from the list, so changes of layer, order or group count from the next draw. Debug lines
 * come last and so lie on top.
 */
#include "platform/engine/render/world_renderer.h"

#include <algorithm>
#include <cstdint>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/debug_lines.h"
#include "platform/engine/render/painter.h"
#include "platform/engine/render/world_drawable.h"
#include "platform/engine/render/world_sprite.h"

namespace engine {
namespace {

// The pointers are not owned: a drawable must unregister before it is freed.
std::vector<WorldDrawable*>& Live() {
  static std::vector<WorldDrawable*> drawables;
  return drawables;
}

// Where a drawable stands in the drawing order: its unit (itself, or its sort group) first,
// then its own place inside the unit.
struct SortKey {
  int unitRank;
  int unitOrder;
  std::uint64_t unitSerial;
  int ownRank;
  int ownOrder;
  std::uint64_t ownSerial;
  WorldDrawable* drawable;

  // The unit's serial is compared before any own place, so two groups with equal rank and order do
  // not mix: with serials 5 and 9, all of the first group's members are drawn before the second's.
  bool operator<(const SortKey& a_o) const {
    if (unitRank != a_o.unitRank) return unitRank < a_o.unitRank;
    if (unitOrder != a_o.unitOrder) return unitOrder < a_o.unitOrder;
    if (unitSerial != a_o.unitSerial) return unitSerial < a_o.unitSerial;
    if (ownRank != a_o.ownRank) return ownRank < a_o.ownRank;
    if (ownOrder != a_o.ownOrder) return ownOrder < a_o.ownOrder;
    return ownSerial < a_o.ownSerial;
  }
};

// The nearest active group wins, starting at the object itself; a disabled one is passed over and
// the search goes on upwards.
const SortGroup* GroupOf(const WorldDrawable& a_drawable) {
  for (const SceneObject* at = &a_drawable.DrawnObject(); at; at = at->Parent()) {
    if (const SortGroup* group = at->GetComponent<SortGroup>(); group && group->IsActiveAndEnabled()) return group;
  }
  return nullptr;
}

std::vector<SortKey> Keys() {
  std::vector<SortKey> keys;
  keys.reserve(Live().size());
  for (WorldDrawable* drawable : Live()) {
    const int rank = drawable->DrawLayerRank();
    if (const SortGroup* group = GroupOf(*drawable)) {
      keys.push_back({group->LayerRank(), group->SortingOrder(), group->Serial(), rank, drawable->DrawOrder(),
                      drawable->DrawSerial(), drawable});
    } else {
      // Without a group the drawable is its own unit. Its serial already sets it apart, so the own
      // fields can stay zero.
      keys.push_back({rank, drawable->DrawOrder(), drawable->DrawSerial(), 0, 0, 0, drawable});
    }
  }
  // std::sort does not keep equal elements in order; the serials settle ties instead.
  std::sort(keys.begin(), keys.end());
  return keys;
}

}  // namespace

std::uint64_t WorldRenderer::NextSerial() {
  static std::uint64_t serial = 0;
  return ++serial;
}

void WorldRenderer::Register(WorldDrawable* a_drawable) { Live().push_back(a_drawable); }

void WorldRenderer::Unregister(WorldDrawable* a_drawable) { std::erase(Live(), a_drawable); }

std::vector<WorldDrawable*> WorldRenderer::InDrawOrder() {
  std::vector<WorldDrawable*> drawables;
  for (const SortKey& key : Keys()) drawables.push_back(key.drawable);
  return drawables;
}

void WorldRenderer::Draw(Painter& a_painter, const Camera& a_camera) {
  const Vec2 output = a_painter.OutputSize();
  // Screen pixels (y up) to output pixels (y down).
  const Affine2 flip{1.0f, 0.0f, 0.0f, -1.0f, 0.0f, output.y};
  // The right-hand map applies first: world to screen, then the flip. At an output height of 600,
  // screen y 0 becomes 600.
  const WorldPaint paint{a_painter, flip * a_camera.WorldToScreenMap(), a_camera.WorldView()};
  for (const SortKey& key : Keys()) key.drawable->DrawInWorld(paint);
  DebugLines::DrawInWorld(paint);
}

}  // namespace engine
