#pragma once
// FPSDisplay: shows the frame rate, measured over MeasureInterval seconds of real time, in
// the label on its object as "N FPS": red up to 14, yellow from 15 to 24, green from 25.
// The frame that takes the measurement is not counted.

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/ui/label.h"

namespace Ferrule {

class FPSDisplay : public engine::Component {
 public:
  engine::Ref<engine::Label> TextLabel;
  float MeasureInterval = 0.5f;
  float ElapsedTime = 0.0f;
  int FramesCount = 0;

  static engine::Color ColorFor(int a_fps);

 protected:
  void OnStart() override;
  void Update() override;
};

}  // namespace Ferrule
