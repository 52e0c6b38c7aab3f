/*
 * Gives static access to the TimeState of the current runtime. The state is looked up on each
 * call, so a reading follows whichever runtime is current.
 */
#include "platform/engine/time/time.h"

#include "platform/engine/core/runtime.h"

namespace engine {
namespace {
TimeState& State() { return Runtime::Current().Clock(); }
}  // namespace

float Time::DeltaTime() { return static_cast<float>(State().delta); }
float Time::UnscaledDeltaTime() { return static_cast<float>(State().unscaledDelta); }
float Time::TotalTime() { return static_cast<float>(State().total); }
double Time::TotalTimeD() { return State().total; }
float Time::UnscaledTime() { return static_cast<float>(State().unscaledTotal); }
double Time::UnscaledTimeD() { return State().unscaledTotal; }
// Subtracted as doubles and narrowed afterwards, so a short time since the load keeps its
// precision even when the total is large.
float Time::TimeSinceSceneLoad() { return static_cast<float>(State().total - State().sceneLoadTotal); }
float Time::TimeScale() { return State().timeScale; }
// NaN fails the comparison too and becomes 0.
void Time::SetTimeScale(float a_scale) { State().timeScale = a_scale > 0.0f ? a_scale : 0.0f; }
std::int64_t Time::FrameCount() { return State().frameCount; }
int Time::TargetFrameRate() { return State().targetFrameRate; }
void Time::SetTargetFrameRate(int a_fps) { State().targetFrameRate = a_fps; }

}  // namespace engine
