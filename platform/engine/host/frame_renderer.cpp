/*
 * Hooks into the runtime's draw phase and decides there whether a frame is drawn, drawn and saved,
 * or only laid out. Undrawn frames compare the shared LayoutStamp with the last settled value to
 * skip needless layout passes. A due capture forces a draw and reads the pixels straight after it.
 */
#include "platform/engine/host/frame_renderer.h"

#include "platform/engine/core/layout_stamp.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/offscreen_target.h"
#include "platform/engine/render/painter.h"
#include "platform/engine/render/world_renderer.h"
#include "platform/engine/ui/canvas_walk.h"

namespace engine {
namespace {

// Together with this it forms the handler's key, so adding and removing must use the same tag.
constexpr std::uintptr_t kDrawHook = 1;

}  // namespace

FrameRenderer::FrameRenderer(Runtime& a_runtime, Painter& a_painter) : m_runtime(a_runtime), m_painter(a_painter) {
  m_runtime.Phase(FramePhase::Draw).Add(this, kDrawHook, [this] { OnDrawPhase(); });
}

FrameRenderer::~FrameRenderer() {
  // The runtime may already be gone or replaced; comparing addresses first avoids calling into a
  // dead one.
  if (Runtime::Exists() && &Runtime::Current() == &m_runtime) m_runtime.Phase(FramePhase::Draw).Remove(this, kDrawHook);
}

void FrameRenderer::RequestCapture(std::string a_path, double a_atSeconds) {
  // A new request replaces one still pending, and clearing the result keeps an older outcome from
  // passing for this one.
  m_capture = PendingCapture{std::move(a_path), a_atSeconds};
  m_captureResult.reset();
}

void FrameRenderer::OnDrawPhase() {
  // Ten steps of 0.1 sum to slightly under 1.0 in double; the tolerance still counts that as
  // reaching 1.0.
  const bool captureNow = m_capture && m_runtime.Clock().unscaledTotal >= m_capture->atSeconds - 1e-9;
  if (!m_everyFrame && !captureNow) {
    // Layouts still follow the frame, drawn or not. A pass repeats until it changes nothing,
    // as passes on every frame would; then there is nothing to do until the stamp moves.
    if (LayoutStamp::Current() != m_settledAt) {
      const std::uint64_t before = LayoutStamp::Current();
      LayOutCanvases();
      // If a pass moves the stamp from 7 to 8, 0 is stored and the next undrawn frame lays out
      // again; if it stays 7, later ones skip the work.
      m_settledAt = LayoutStamp::Current() == before ? before : 0;
    }
    return;
  }
  Draw();
  if (captureNow) {
    const SurfacePtr frame = Capture();
    m_captureResult = frame && SavePng(*frame, m_capture->path);
    // Dropped on failure too, so a failed capture is not retried on the next frame.
    m_capture.reset();
  }
}

void FrameRenderer::Draw() {
  const Camera* camera = Camera::Main();
  m_painter.SetClip(std::nullopt);
  m_painter.Clear(camera ? camera->Background() : Color::Black());
  if (camera) WorldRenderer::Draw(m_painter, *camera);
  DrawCanvases(m_painter);
  m_painter.Sweep();
}

SurfacePtr FrameRenderer::Capture() const { return m_painter.Capture(); }

}  // namespace engine
