/*
 * Turns pointer movement over a model into rotation. A press records where it began and whether it
 * hit the model; each Update then derives DeltaPos from the pointer's world movement and lets
 * RotateObject apply its x part. The hold check has to run before the rotation, because it clears
 * DeltaPos while the press is still short of a drag.
 */
#include "framework/ui/drag_rotate_tag.h"

#include <cmath>

#include "framework/components/rotate.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/render/world_sprite.h"
#include "platform/engine/time/time.h"
#include "platform/engine/ui/ui_dispatcher.h"

namespace Ferrule {

void DragRotateTag::SetHeroVisual(const engine::Ref<engine::SceneObject>& a_object) {
  HeroVisual = a_object;
  // Tries again in case OnCreate found no main camera, but keeps a camera that is already set.
  if (!Cam) Cam = engine::Camera::Main();
}

engine::Vec3 DragRotateTag::UpdatePos(engine::Vec2 a_screen) const {
  const engine::Camera* camera = Cam.Get();
  // With no camera each position is the origin, which the hold check takes for "no previous
  // position", so nothing turns.
  if (!camera) return {};
  engine::Vec3 world = camera->ScreenToWorld({a_screen.x, a_screen.y, 10.0f});
  world.z = 0.0f;
  return world;
}

bool DragRotateTag::PicksHeroVisual(const engine::Vec3& a_world) const {
  engine::SceneObject* hero = HeroVisual.Get();
  if (!hero) return false;
  bool picked = false;
  hero->Visit(
      [&](engine::SceneObject& a_object) {
        if (picked || !a_object.ActiveInHierarchy()) return;
        for (const engine::Collider2D* collider : a_object.GetComponents<engine::Collider2D>()) {
          if (collider->IsActiveAndEnabled() && collider->Bounds().Contains(a_world.XY())) picked = true;
        }
        for (const engine::WorldSprite* sprite : a_object.GetComponents<engine::WorldSprite>()) {
          if (sprite->IsActiveAndEnabled() && sprite->WorldBounds().Contains(a_world.XY())) picked = true;
        }
      },
      false);
  return picked;
}

engine::Vec2 DragRotateTag::PointerPosition() const {
  const engine::UiDispatcher* events = engine::UiDispatcher::Current();
  const engine::PointerEvent* pointer = events ? events->Pointer(m_pointerId) : nullptr;
  return pointer ? pointer->position : engine::Vec2{};
}

void DragRotateTag::OnPointerDown(engine::PointerEvent& a_event) {
  m_pointerId = a_event.pointerId;
  const engine::Vec3 world = UpdatePos(a_event.position);
  const bool onModel = bUseCanvasRaycater || PicksHeroVisual(world);
  bRaycastHit = onModel;
  if (onModel) bPointerDown = true;
  DeltaPos = {};
  // Zero marks that no previous position is known; the first hold check then only records one,
  // which avoids a jump from the last press.
  PrevMousePos = {};
  ClickPos = world;
}

void DragRotateTag::OnPointerUp(engine::PointerEvent& /*a_event*/) {
  // A tap is a press that hit the model and did not become a drag. bMoved is still valid here, as
  // it is cleared only by the next hold check.
  if (!bMoved && bPointerDown && OnPointerUpEvent) OnPointerUpEvent();
  bPointerDown = false;
}

void DragRotateTag::PointerHoldEventCheck() {
  if (!bPointerDown) {
    bMoved = false;
    // Coasting keeps 90 % per frame, whatever the frame's length: 1, 0.9, 0.81 and so on, until
    // RotateObject finds the rest too small and clears it.
    DeltaPos.x *= 0.9f;
    return;
  }
  const engine::Vec3 current = UpdatePos(PointerPosition());
  if (PrevMousePos.SqrLength() < 1e-10f) {
    PrevMousePos = current;
    return;
  }
  // At a RotationSpeed of 10, moving 0.3 units gives a DeltaPos of 1.
  DeltaPos = (PrevMousePos - current) * RotationSpeed / 3.0f;
  PrevMousePos = current;
  // Once a press is a drag it stays one until the release, even if the pointer returns to its
  // start.
  if (bMoved) return;
  const float distance = (ClickPos - current).SqrLength();
  const float now = engine::Time::TimeSinceSceneLoad();
  if (now - LastRotationTime > 2.0f) {
    CummulativeDeltaPosX = 0.0f;
  } else {
    CummulativeDeltaPosX += distance;
    if (CummulativeDeltaPosX >= FastRotationThreshold) {
      EventOnFastRotation.Raise();
      CummulativeDeltaPosX = 0.0f;
    }
  }
  // The distance is squared: a threshold of 4 would mean 2 units.
  bMoved = distance > ROTATE_THRESHOLD;
  if (bMoved) {
    LastRotationTime = now;
  } else {
    DeltaPos = {};
  }
}

void DragRotateTag::RotateObject() {
  engine::SceneObject* hero = HeroVisual.Get();
  // The engine's approximate equality: a difference within a few float steps of 0.
  if (bRaycastHit && hero && std::fabs(DeltaPos.x) > 1e-6f) {
    TurnBy(hero->GetTransform(), RotationAxis * DeltaPos.x, ESpace::Self);
  } else {
    DeltaPos = {};
  }
}

}  // namespace Ferrule
