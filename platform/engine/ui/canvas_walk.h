#pragma once
// The walk over a canvas tree that drawing and the pointer share: active objects in
// hierarchy order, parents first, each with its placement applied and laid out, its world
// matrix, the alpha and raycast switch of the groups above it and the clip of the masks
// above it (screen pixels, y up).

#include <functional>
#include <optional>

#include "platform/engine/render/geometry.h"

namespace engine {

class Canvas;
class SceneObject;

struct UiNode {
  SceneObject* object = nullptr;
  Affine2 world;           // the object's space to the canvas's world space
  Affine2 toScreen;        // the object's space to screen pixels
  float alpha = 1.0f;
  bool blocksRaycasts = true;
  std::optional<Rect> clip;
  bool clippedAway = false;  // the clip is empty: nothing below can show or be hit
};

// Walks one canvas; false when the canvas cannot be mapped to the screen (a world canvas
// without a main camera).
bool WalkCanvas(Canvas& a_canvas, const std::function<void(const UiNode&)>& a_visit);

// Topmost raycast target under a screen point, over every canvas; null when none.
SceneObject* RaycastUi(Vec2 a_screen);

class Painter;
// Draws every canvas, world ones first.
void DrawCanvases(Painter& a_painter);
// Lays out every canvas (fitting screen canvases to the screen) without drawing.
void LayOutCanvases();

}  // namespace engine
