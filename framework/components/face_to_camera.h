#pragma once
// FaceToCamera: keeps its object showing the main camera the same face: late in every frame
// it takes the camera's turn. The camera is looked up each time the component is enabled.

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/render/camera.h"

namespace Ferrule {

class FaceToCamera : public engine::Component {
 public:
  engine::Ref<engine::Camera> FaceToMe;

 protected:
  void OnEnable() override { FaceToMe = engine::Camera::Main(); }
  void LateUpdate() override {
    if (const engine::Camera* camera = FaceToMe.Get()) GetTransform().SetRotation(camera->GetTransform().Rotation());
  }
};

}  // namespace Ferrule
