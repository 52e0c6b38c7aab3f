/*
 * Maps points between world, screen and viewport for an orthographic camera and keeps the list of
 * live cameras. OnEnable and OnDisable maintain that list, and Main searches it. The point
 * conversions all rest on WorldToScreenMap for x and y, while z is handled apart as a depth from
 * the camera's position.
 */
#include "platform/engine/render/camera.h"

#include <algorithm>

#include "platform/engine/render/screen.h"

namespace engine {
namespace {

std::vector<Camera*>& LiveCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}

}  // namespace

Camera* Camera::Main() {
  for (Camera* camera : LiveCameras()) {
    if (camera->m_main) return camera;
  }
  return nullptr;
}

// Enabling again appends at the back, so a camera that was switched off loses its earlier place in
// Main's search.
void Camera::OnEnable() { LiveCameras().push_back(this); }

void Camera::OnDisable() { std::erase(LiveCameras(), this); }

// PixelsPerUnit divides by the size, so zero must not get in; the comparison turns away NaN as
// well.
void Camera::SetOrthographicSize(float a_size) {
  if (a_size > 0.0f) m_orthographicSize = a_size;
}

float Camera::PixelsPerUnit() const { return static_cast<float>(Screen::Height()) / (2.0f * m_orthographicSize); }

Affine2 Camera::WorldToScreenMap() const {
  const Transform& transform = GetTransform();
  // The scale is fixed at 1, so the transform's own scale does not zoom the view.
  const Affine2 view = Affine2::FromTRS(transform.Position().XY(), transform.Rotation(), {1.0f, 1.0f}).Inverse();
  const float ppu = PixelsPerUnit();
  const Affine2 toScreen{ppu, 0.0f, 0.0f, ppu, Screen::Width() * 0.5f, Screen::Height() * 0.5f};
  // The view applies first: with the camera at (3, 1) and 100 pixels a unit, world (4, 1) becomes
  // (1, 0), then a point 100 pixels right of the centre.
  return toScreen * view;
}

Rect Camera::WorldView() const {
  const float halfH = m_orthographicSize;
  const float halfW = halfH * static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
  const Vec2 center = GetTransform().Position().XY();
  return {center.x - halfW, center.y - halfH, halfW * 2.0f, halfH * 2.0f};
}

Vec3 Camera::ToScreen(const Vec3& a_world) const {
  return {WorldToScreenMap().Apply(a_world.XY()), a_world.z - GetTransform().Position().z};
}

Vec3 Camera::ToViewport(const Vec3& a_world) const {
  const Vec3 screen = ToScreen(a_world);
  return {screen.x / static_cast<float>(Screen::Width()), screen.y / static_cast<float>(Screen::Height()), screen.z};
}

// Undoes ToScreen: with the camera at z -10, a depth of 15 gives world z 5.
Vec3 Camera::ScreenToWorld(const Vec3& a_screen) const {
  return {WorldToScreenMap().Inverse().Apply(a_screen.XY()), GetTransform().Position().z + a_screen.z};
}

Vec3 Camera::ViewportToWorld(const Vec3& a_viewport) const {
  return ScreenToWorld(
      {a_viewport.x * static_cast<float>(Screen::Width()), a_viewport.y * static_cast<float>(Screen::Height()), a_viewport.z});
}

}  // namespace engine
