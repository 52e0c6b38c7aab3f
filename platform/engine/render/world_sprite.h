#pragma once
// WorldSprite: draws a sprite at its object's transform in the world. A negative scale or the
// flip switches mirror it about its pivot. Sprites are drawn by sorting layer, then order in
// layer; a sort group above the sprite makes its whole subtree sort as one at the group's
// layer and order. Equal places keep the order in which the sprites came alive (see
// WorldDrawable; skeletons sort among the sprites by the same rules).

#include <string>

#include "platform/engine/core/component.h"
#include "platform/engine/render/sorting_layers.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/render/world_drawable.h"

namespace engine {

class WorldSprite : public Component, public WorldDrawable {
 public:
  const SpritePtr& GetSprite() const { return m_sprite; }
  void SetSprite(SpritePtr a_sprite) { m_sprite = std::move(a_sprite); }
  Color GetColor() const { return m_color; }
  void SetColor(Color a_color) { m_color = a_color; }
  float Alpha() const { return m_color.a; }
  void SetAlpha(float a_alpha) { m_color.a = a_alpha; }
  bool FlipX() const { return m_flipX; }
  void SetFlipX(bool a_flip) { m_flipX = a_flip; }
  bool FlipY() const { return m_flipY; }
  void SetFlipY(bool a_flip) { m_flipY = a_flip; }
  const std::string& SortingLayer() const { return m_layer.Name(); }
  void SetSortingLayer(std::string a_name) { m_layer.Set(std::move(a_name)); }
  int SortingOrder() const { return m_order; }
  void SetSortingOrder(int a_order) { m_order = a_order; }
  // The drawing rank of the layer (see SortingLayers).
  int LayerRank() const { return m_layer.Rank(); }
  // Bounds in the world of the sprite as placed now; empty without a sprite.
  Rect WorldBounds() const;

  // WorldDrawable.
  const SceneObject& DrawnObject() const override { return Owner(); }
  int DrawLayerRank() const override { return LayerRank(); }
  int DrawOrder() const override { return m_order; }
  void DrawInWorld(const WorldPaint& a_paint) override;

 protected:
  void OnEnable() override { JoinWorld(); }
  void OnDisable() override { LeaveWorld(); }

 private:
  SpritePtr m_sprite;
  Color m_color = Color::White();
  bool m_flipX = false;
  bool m_flipY = false;
  SortingLayerName m_layer;
  int m_order = 0;
};

// SortGroup: makes the sprites of a subtree sort together at one layer and order.
class SortGroup : public Component {
 public:
  const std::string& SortingLayer() const { return m_layer.Name(); }
  void SetSortingLayer(std::string a_name) { m_layer.Set(std::move(a_name)); }
  int SortingOrder() const { return m_order; }
  void SetSortingOrder(int a_order) { m_order = a_order; }
  int LayerRank() const { return m_layer.Rank(); }
  std::uint64_t Serial() const { return m_serial; }

 protected:
  void OnEnable() override;

 private:
  SortingLayerName m_layer;
  int m_order = 0;
  std::uint64_t m_serial = 0;
};

}  // namespace engine
