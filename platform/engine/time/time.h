#pragma once
// Time: the frame clock of the game. Scaled time (game time) runs at the time scale;
// unscaled time runs with the frames regardless of it. The runtime advances it once a
// frame by the delta its caller hands in, so tests drive time by hand.

#include <cstdint>

namespace engine {

// The clock values of one runtime.
struct TimeState {
  double unscaledDelta = 0.0;
  double delta = 0.0;
  double unscaledTotal = 0.0;
  double total = 0.0;
  double sceneLoadTotal = 0.0;  // scaled total when the active scene was loaded
  float timeScale = 1.0f;
  std::int64_t frameCount = 0;
  int targetFrameRate = 60;
};

class Time {
 public:
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float TotalTime();
  static double TotalTimeD();
  static float UnscaledTime();
  static double UnscaledTimeD();
  static float TimeSinceSceneLoad();
  static float TimeScale();
  // Negative scales are refused (clamped to 0).
  static void SetTimeScale(float a_scale);
  static std::int64_t FrameCount();
  static int TargetFrameRate();
  static void SetTargetFrameRate(int a_fps);
};

}  // namespace engine
