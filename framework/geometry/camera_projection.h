#pragma once
// CameraProjection: an engine camera as the ScreenProjection of the on-screen test, over
// the current screen size. It borrows the camera: make one where the test is made and let
// it go before the camera can be destroyed (the end of the frame at the earliest).

#include "platform/engine/core/math.h"
#include "framework/geometry/screen_projection.h"

namespace engine {
class Camera;
}

namespace Ferrule {

class CameraProjection final : public ScreenProjection {
 public:
  explicit CameraProjection(const engine::Camera& a_camera) : m_camera(a_camera) {}

  engine::Vec3 WorldToScreenPoint(const engine::Vec3& a_world) const override;
  engine::Vec2 ScreenSize() const override;

 private:
  const engine::Camera& m_camera;
};

}  // namespace Ferrule
