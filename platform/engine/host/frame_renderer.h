#pragma once
// FrameRenderer: draws each frame in the runtime's draw phase: the main camera's background
// and world sprites, then the canvases. It can also write the frame it has just drawn as a
// PNG (screenshots, also headless). Without a main camera it clears to black and draws the
// canvases only.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/render/sdl_handles.h"

namespace engine {

class Painter;
class Runtime;

class FrameRenderer {
 public:
  // Registers on a_runtime's draw phase; the painter must outlive this object.
  FrameRenderer(Runtime& a_runtime, Painter& a_painter);
  ~FrameRenderer();
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  // Off: frames are only drawn when a capture is pending (headless runs).
  void SetDrawEveryFrame(bool a_on) { m_everyFrame = a_on; }
  // The frame drawn in the draw phase of the first frame whose unscaled time reaches
  // a_atSeconds is written to a_path.
  void RequestCapture(std::string a_path, double a_atSeconds);
  bool CapturePending() const { return m_capture.has_value(); }
  // The outcome of the last capture: none yet, written, or failed (error logged).
  std::optional<bool> CaptureResult() const { return m_captureResult; }

  // Draws one frame now.
  void Draw();
  // The pixels of the frame drawn last.
  SurfacePtr Capture() const;

 private:
  struct PendingCapture {
    std::string path;
    double atSeconds;
  };
  void OnDrawPhase();

  Runtime& m_runtime;
  Painter& m_painter;
  bool m_everyFrame = true;
  std::optional<PendingCapture> m_capture;
  std::optional<bool> m_captureResult;
  // The LayoutStamp at which a layout pass last found nothing to change; 0: none yet.
  std::uint64_t m_settledAt = 0;
};

}  // namespace engine
