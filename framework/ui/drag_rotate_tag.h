#pragma once
// DragRotateTag: turns a model while the player drags across it, coasting out after the
// release, and reports a fast spin and a tap on the model. It sits on the element that takes
// the presses; positions are world points of the camera at z = 0.
//
// A press counts as on the model when bUseCanvasRaycater is set, or when the pointer's world
// point lies inside a collider or a world sprite of HeroVisual's subtree (the pick of a 2D
// world). The model turns about RotationAxis in its own axes; a 2D object shows only the z part.

#include <functional>

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/events/event.h"
#include "platform/engine/input/pointer_receivers.h"
#include "platform/engine/render/camera.h"

namespace Ferrule {

class DragRotateTag : public engine::Component, public engine::PointerDownReceiver, public engine::PointerUpReceiver {
 public:
  engine::Event<> EventOnFastRotation;
  engine::Ref<engine::Camera> Cam;
  engine::Ref<engine::SceneObject> HeroVisual;
  engine::Vec3 RotationAxis{0.0f, 1.0f, 0.0f};
  bool bUseCanvasRaycater = false;
  engine::Vec3 PrevMousePos;
  engine::Vec3 DeltaPos;
  engine::Vec3 ClickPos;
  bool bRaycastHit = false;
  bool bMoved = false;
  bool bPointerDown = false;
  float ROTATE_THRESHOLD = 1.0f;
  float RotationSpeed = 10.0f;
  std::function<void()> OnPointerUpEvent;
  float CummulativeDeltaPosX = 0.0f;
  float LastRotationTime = 0.0f;
  float FastRotationThreshold = 3500.0f;

  void SetHeroVisual(const engine::Ref<engine::SceneObject>& a_object);
  // The world point of a screen point at depth 10 through Cam, with z = 0.
  engine::Vec3 UpdatePos(engine::Vec2 a_screen) const;
  bool CheckDragTreshold(float a_moveDist) const { return ROTATE_THRESHOLD < a_moveDist; }
  void PointerHoldEventCheck();
  void RotateObject();
  // Whether a world point picks the model.
  bool PicksHeroVisual(const engine::Vec3& a_world) const;

  void OnPointerDown(engine::PointerEvent& a_event) override;
  void OnPointerUp(engine::PointerEvent& a_event) override;

 protected:
  void OnCreate() override { Cam = engine::Camera::Main(); }
  void Update() override {
    PointerHoldEventCheck();
    RotateObject();
  }

 private:
  engine::Vec2 PointerPosition() const;
  int m_pointerId = -1;
};

}  // namespace Ferrule
