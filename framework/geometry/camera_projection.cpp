/*
 * Answers both queries live from the borrowed camera and the current screen, so camera moves and
 * resizes show at once.
 */
#include "framework/geometry/camera_projection.h"

#include "platform/engine/render/camera.h"
#include "platform/engine/render/screen.h"

namespace Ferrule {

engine::Vec3 CameraProjection::WorldToScreenPoint(const engine::Vec3& a_world) const { return m_camera.ToScreen(a_world); }

engine::Vec2 CameraProjection::ScreenSize() const { return engine::Screen::Size(); }

}  // namespace Ferrule
