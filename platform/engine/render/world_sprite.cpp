#include "platform/engine/render/world_sprite.h"

#include "platform/engine/render/sorting_layers.h"
#include "platform/engine/render/world_renderer.h"

namespace engine {
namespace {

int CachedRank(const std::string& a_layer, int& a_rank, unsigned& a_version) {
  if (a_version != SortingLayers::Version()) {
    a_rank = SortingLayers::Rank(a_layer);
    a_version = SortingLayers::Version();
  }
  return a_rank;
}

}  // namespace

void WorldSprite::SetSortingLayer(std::string a_name) {
  m_layer = std::move(a_name);
  m_layerVersion = 0;
}

int WorldSprite::LayerRank() const { return CachedRank(m_layer, m_layerRank, m_layerVersion); }

void WorldSprite::OnEnable() {
  m_serial = WorldRenderer::NextSerial();
  WorldRenderer::Register(this);
}

void WorldSprite::OnDisable() { WorldRenderer::Unregister(this); }

Rect WorldSprite::WorldBounds() const {
  if (!m_sprite) return {};
  const Vec2 size = m_sprite->WorldSize();
  const Rect local{-m_sprite->pivot.x * size.x, -m_sprite->pivot.y * size.y, size.x, size.y};
  return Bounds(TransformRect(GetTransform().LocalToWorld(), local));
}

void SortGroup::SetSortingLayer(std::string a_name) {
  m_layer = std::move(a_name);
  m_layerVersion = 0;
}

int SortGroup::LayerRank() const { return CachedRank(m_layer, m_layerRank, m_layerVersion); }

void SortGroup::OnEnable() { m_serial = WorldRenderer::NextSerial(); }

}  // namespace engine
