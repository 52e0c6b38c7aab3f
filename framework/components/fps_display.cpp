/*
 * Adds up frames and their unscaled time until the interval is reached; the next Update writes the
 * average to the label, colours it and clears both totals.
 */
#include "framework/components/fps_display.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/engine/time/time.h"

namespace Ferrule {

engine::Color FPSDisplay::ColorFor(int a_fps) {
  if (a_fps <= 14) return {1.0f, 0.0f, 0.0f, 1.0f};
  if (a_fps <= 24) return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
  return {0.0f, 1.0f, 0.0f, 1.0f};
}

void FPSDisplay::OnStart() { TextLabel = GetComponent<engine::Label>(); }

void FPSDisplay::Update() {
  if (ElapsedTime < MeasureInterval) {
    ++FramesCount;
    ElapsedTime += engine::Time::UnscaledDeltaTime();
    return;
  }
  // An interval of 0 measures nothing; a rate beyond any screen's is kept in range.
  const float rate = ElapsedTime > 0.0f ? static_cast<float>(FramesCount) / ElapsedTime : 0.0f;
  // The fraction goes before the colour is chosen, so 24.9 shows as 24 and stays yellow.
  const int fps = static_cast<int>(std::fmin(std::trunc(rate), 1.0e6f));
  if (engine::Label* label = TextLabel.Get()) {
    label->SetText(fmt::format("{} FPS", fps));
    label->SetColor(ColorFor(fps));
  }
  ElapsedTime = 0.0f;
  FramesCount = 0;
}

}  // namespace Ferrule
