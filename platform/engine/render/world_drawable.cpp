#include "platform/engine/render/world_drawable.h"

#include "platform/engine/render/world_renderer.h"

namespace engine {

// A component leaves the world in OnDisable; this only guards against one freed without it.
WorldDrawable::~WorldDrawable() { LeaveWorld(); }

void WorldDrawable::JoinWorld() {
  if (m_inWorld) return;
  m_serial = WorldRenderer::NextSerial();
  m_inWorld = true;
  WorldRenderer::Register(this);
}

void WorldDrawable::LeaveWorld() {
  if (!m_inWorld) return;
  m_inWorld = false;
  WorldRenderer::Unregister(this);
}

}  // namespace engine
