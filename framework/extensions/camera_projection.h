#pragma once
// CameraProjection: the on-screen test's view of an engine camera: world positions to
// screen pixels and the current screen size. It reads the camera, so keep it no longer
// than the camera lives (build one for each test).

#include "framework/geometry/screen_projection.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/screen.h"

namespace Ferrule {

class CameraProjection final : public ScreenProjection {
 public:
  explicit CameraProjection(const engine::Camera& a_camera) : m_camera(a_camera) {}
  engine::Vec3 WorldToScreenPoint(const engine::Vec3& a_world) const override { return m_camera.ToScreen(a_world); }
  engine::Vec2 ScreenSize() const override { return engine::Screen::Size(); }

 private:
  const engine::Camera& m_camera;
};

}  // namespace Ferrule
