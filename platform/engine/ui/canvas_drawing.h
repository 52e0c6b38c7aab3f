#pragma once
// CanvasDrawing: mixed into a component that is no Graphic but is drawn by its canvas like
// one, in hierarchy order, with the alpha of the groups and the clip of the masks above it
// (skeletons shown on the interface). It never catches the pointer. An object draws its
// graphic first, then its canvas drawing. Drawing must not change the scene.

#include "platform/engine/ui/graphic.h"

namespace engine {

class CanvasDrawing {
 public:
  virtual ~CanvasDrawing() = default;
  virtual void DrawOnCanvas(const UiPaint& a_paint) = 0;
};

}  // namespace engine
