/*
 * Tracks the enabled canvases, fits screen canvases to the screen and lists root canvases in
 * drawing order. Enabling and disabling add to and remove from a static list of raw pointers, so a
 * canvas must be disabled before it is freed. InDrawOrder keeps the entries that Of names as their
 * own root, then sorts them.
 */
#include "platform/engine/ui/canvas.h"

#include <algorithm>

#include "platform/engine/render/camera.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/ui/ui_rect.h"

namespace engine {
namespace {

std::vector<Canvas*>& Live() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

std::uint64_t NextSerial() {
  static std::uint64_t serial = 0;
  return ++serial;
}

}  // namespace

void Canvas::OnCreate() {
  if (!GetComponent<UiRect>()) Owner().AddComponent<UiRect>();
}

void Canvas::OnEnable() {
  // A new serial on each enabling puts a canvas that is switched off and on again last among its
  // equals.
  m_serial = NextSerial();
  Live().push_back(this);
}

void Canvas::OnDisable() { std::erase(Live(), this); }

void Canvas::SetReferenceResolution(Vec2 a_size) {
  // Written as a negated test so that NaN is refused too; ScaleFactor divides by both sides.
  if (!(a_size.x > 0.0f && a_size.y > 0.0f) || a_size == m_reference) return;
  m_reference = a_size;
  LayoutStamp::Raise();
}

float Canvas::ScaleFactor() const {
  if (m_space == Space::World) return 1.0f;
  // The smaller ratio keeps the whole reference area visible: 1080x1920 on a 1080x2400 screen
  // gives min(1, 1.25) = 1.
  return std::min(static_cast<float>(Screen::Width()) / m_reference.x, static_cast<float>(Screen::Height()) / m_reference.y);
}

bool Canvas::WorldToScreenMap(Affine2& o_map) const {
  if (m_space == Space::Screen) {
    o_map = Affine2{};
    return true;
  }
  const Camera* camera = Camera::Main();
  if (!camera) return false;
  o_map = camera->WorldToScreenMap();
  return true;
}

void Canvas::Fit() {
  if (m_space != Space::Screen) return;
  UiRect* rect = GetComponent<UiRect>();
  if (!rect) return;
  const float scale = ScaleFactor();
  Transform& transform = GetTransform();
  transform.SetLocalRotation(0.0f);
  transform.SetLocalScale({scale, scale, 1.0f});
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeOffset(m_reference);
  // With anchors and pivot in the middle, this puts the canvas's centre at the screen's centre.
  rect->SetAnchoredPosition(Screen::Size() * 0.5f);
}

std::vector<Canvas*> Canvas::InDrawOrder() {
  std::vector<Canvas*> roots;
  for (Canvas* canvas : Live()) {
    if (Of(canvas->Owner()) == canvas) roots.push_back(canvas);
  }
  std::sort(roots.begin(), roots.end(), [](const Canvas* a_a, const Canvas* a_b) {
    if (a_a->m_space != a_b->m_space) return a_a->m_space == Space::World;
    if (a_a->m_sortOrder != a_b->m_sortOrder) return a_a->m_sortOrder < a_b->m_sortOrder;
    return a_a->m_serial < a_b->m_serial;
  });
  return roots;
}

Canvas* Canvas::Of(const SceneObject& a_object) {
  Canvas* found = nullptr;
  for (const SceneObject* at = &a_object; at; at = at->Parent()) {
    // The walk goes on to the top, so the outermost enabled canvas wins and disabled ones are
    // passed over.
    if (Canvas* canvas = at->GetComponent<Canvas>(); canvas && canvas->IsActiveAndEnabled()) found = canvas;
  }
  return found;
}

}  // namespace engine
