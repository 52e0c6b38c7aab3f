/*
 * Turns the art's layer table into templates, one for each id in Constants::StageBackgrounds::ALL.
 * Registration reads the table once and gives every template its own copy of its layers; the scene
 * objects are built later, when a template is instantiated. The layers are built before the
 * scroller is added, because AddBackgroundScroller finds them by name among the root's children.
 */
#include "game/battle/backgrounds/background_templates.h"

#include <map>
#include <string>

#include "game/battle/backgrounds/environment.h"
#include "game/battle/visuals/scroll_background_ctrl.h"
#include "game/core/constants/constants.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/log/log.h"
#include "platform/engine/render/sprite_cache.h"
#include "platform/engine/render/world_sprite.h"

namespace game {
namespace {

constexpr char kBackgroundLayer[] = "Background";
// The offset (copy - 1) in BuildLayer centres the row only for three copies.
constexpr int kCopies = 3;
// The layer that drifts in real time rather than by stages.
constexpr char kSkyLayer[] = "sky";

void BuildLayer(engine::SceneObject& a_root, const ArtPaths::BackgroundLayer& a_layer) {
  engine::SceneObject* layer = engine::SceneObject::Create(a_layer.layer, &a_root);
  // The layer's pictures stand on its bottom edge.
  layer->GetTransform().SetLocalPosition({0.0f, a_layer.bottom + a_layer.height * 0.5f, 0.0f});
  const engine::SpritePtr sprite = engine::SpriteCache::Shared().Load(a_layer.sprite);
  for (int copy = 0; copy < kCopies; ++copy) {
    engine::SceneObject* tile = engine::SceneObject::Create(a_layer.layer + "_" + std::to_string(copy), layer);
    // For a width of 12 the copies stand at -12, 0 and 12.
    tile->GetTransform().SetLocalPosition({a_layer.width * static_cast<float>(copy - 1), 0.0f, 0.0f});
    if (sprite) {
      const engine::Vec2 size = sprite->WorldSize();
      // Stretches the picture to the layer's size: one 6 units wide on a layer 12 wide gets an x
      // scale of 2. The size test avoids a division by zero.
      if (size.x > 0.0f && size.y > 0.0f) tile->GetTransform().SetLocalScale({a_layer.width / size.x, a_layer.height / size.y, 1.0f});
    }
    auto* renderer = tile->AddComponent<engine::WorldSprite>();
    renderer->SetSprite(sprite);
    renderer->SetSortingLayer(kBackgroundLayer);
    renderer->SetSortingOrder(a_layer.order);
  }
}

}  // namespace

void AddBackgroundScroller(engine::SceneObject& a_root, const std::vector<ArtPaths::BackgroundLayer>& a_layers) {
  auto* scroller = a_root.AddComponent<ScrollBackgroundCtrl>();
  for (const ArtPaths::BackgroundLayer& layer : a_layers) {
    engine::SceneObject* object = a_root.FindChild(layer.layer);
    // A layer without an object is skipped whole, so the three lists filled below stay the same
    // length.
    if (!object) continue;
    if (layer.layer == kSkyLayer) {
      scroller->Sky = object;
      scroller->SkyWidth = layer.width;
      scroller->SkyScrollSpeed = layer.scrollSpeed;
    } else {
      // Index i of Background, ScrollSpeed and LayerWidth describes the same layer, so they must
      // grow together.
      scroller->Background.emplace_back(object);
      scroller->ScrollSpeed.push_back(layer.scrollSpeed);
      scroller->LayerWidth.push_back(layer.width);
    }
  }
}

void RegisterBackgroundTemplates(BackgroundScrollerBuilder a_addScroller) {
  std::map<std::string, std::vector<ArtPaths::BackgroundLayer>> table;
  std::string error;
  if (!ArtPaths::ReadBackgroundLayers(table, error)) {
    engine::Log::Error("Unable to read the background layers: " + error + " Please fix it!");
    return;
  }
  for (const std::string_view name : Constants::StageBackgrounds::ALL) {
    const std::string id(name);
    const auto found = table.find(id);
    // An id the table lacks is still registered, with no layers.
    const std::vector<ArtPaths::BackgroundLayer> layers = found != table.end() ? found->second : std::vector<ArtPaths::BackgroundLayer>{};
    // Captured by value: the table is gone by the time the template is built.
    engine::Templates::Register(Environment::BackgroundAddress(id), [layers, a_addScroller](engine::SceneObject& a_root) {
      for (const ArtPaths::BackgroundLayer& layer : layers) BuildLayer(a_root, layer);
      if (a_addScroller) a_addScroller(a_root, layers);
    });
  }
}

}  // namespace game
