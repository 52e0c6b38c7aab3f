#include "platform/engine/ui/canvas_walk.h"

#include <cmath>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/painter.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_drawing.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/ui_rect.h"

namespace engine {
namespace {

void Visit(SceneObject& a_object, const UiNode& a_parent, const std::function<void(const UiNode&)>& a_visit, const Affine2& a_canvasToScreen) {
  if (!a_object.ActiveSelf()) return;
  UiRect* rect = a_object.GetComponent<UiRect>();
  if (rect) rect->ApplyPlacement();
  Layout::LayOutObject(a_object);

  UiNode node = a_parent;
  node.object = &a_object;
  node.world = a_parent.world * a_object.GetTransform().LocalMatrix();
  node.toScreen = a_canvasToScreen * node.world;
  if (const UiGroup* group = a_object.GetComponent<UiGroup>(); group && group->IsActiveAndEnabled()) {
    if (group->IgnoreParents()) {
      node.alpha = group->Alpha();
      node.blocksRaycasts = group->BlocksRaycasts();
    } else {
      node.alpha *= group->Alpha();
      node.blocksRaycasts = node.blocksRaycasts && group->BlocksRaycasts();
    }
  }
  a_visit(node);

  if (const RectMask* mask = a_object.GetComponent<RectMask>(); mask && mask->IsActiveAndEnabled() && rect) {
    const Rect area = Bounds(TransformRect(node.toScreen, rect->LocalRect()));
    node.clip = node.clip ? Rect::Intersect(*node.clip, area) : area;
    if (node.clip->width <= 0.0f || node.clip->height <= 0.0f) node.clippedAway = true;
  }
  for (std::size_t i = 0; i < a_object.ChildCount(); ++i) Visit(*a_object.Child(i), node, a_visit, a_canvasToScreen);
}

Graphic* LiveGraphic(SceneObject& a_object) {
  Graphic* graphic = a_object.GetComponent<Graphic>();
  return graphic && graphic->IsActiveAndEnabled() ? graphic : nullptr;
}

CanvasDrawing* LiveDrawing(SceneObject& a_object) {
  CanvasDrawing* drawing = a_object.GetComponent<CanvasDrawing>();
  const auto* component = dynamic_cast<const Component*>(drawing);
  return component && component->IsActiveAndEnabled() ? drawing : nullptr;
}

}  // namespace

bool WalkCanvas(Canvas& a_canvas, const std::function<void(const UiNode&)>& a_visit) {
  a_canvas.Fit();
  Affine2 toScreen;
  if (!a_canvas.WorldToScreenMap(toScreen)) return false;
  UiNode root;
  SceneObject& owner = a_canvas.Owner();
  if (SceneObject* parent = owner.Parent()) root.world = parent->GetTransform().LocalToWorld();
  Visit(owner, root, a_visit, toScreen);
  return true;
}

SceneObject* RaycastUi(Vec2 a_screen) {
  SceneObject* top = nullptr;
  for (Canvas* canvas : Canvas::InDrawOrder()) {
    WalkCanvas(*canvas, [&](const UiNode& a_node) {
      if (a_node.clippedAway || !a_node.blocksRaycasts) return;
      if (a_node.clip && !a_node.clip->Contains(a_screen)) return;
      const Graphic* graphic = LiveGraphic(*a_node.object);
      if (!graphic || !graphic->RaycastTarget()) return;
      if (graphic->HitTest(a_node.toScreen.Inverse().Apply(a_screen))) top = a_node.object;
    });
  }
  return top;
}

void LayOutCanvases() {
  for (Canvas* canvas : Canvas::InDrawOrder()) WalkCanvas(*canvas, [](const UiNode&) {});
}

void DrawCanvases(Painter& a_painter) {
  const Vec2 output = a_painter.OutputSize();
  const Affine2 flip{1.0f, 0.0f, 0.0f, -1.0f, 0.0f, output.y};
  for (Canvas* canvas : Canvas::InDrawOrder()) {
    std::optional<Rect> currentClip;
    WalkCanvas(*canvas, [&](const UiNode& a_node) {
      if (a_node.clippedAway) return;
      Graphic* graphic = LiveGraphic(*a_node.object);
      CanvasDrawing* drawing = LiveDrawing(*a_node.object);
      if (!graphic && !drawing) return;
      if (a_node.clip != currentClip) {
        currentClip = a_node.clip;
        if (currentClip) {
          a_painter.SetClip(Rect{currentClip->x, output.y - currentClip->y - currentClip->height, currentClip->width,
                                 currentClip->height});
        } else {
          a_painter.SetClip(std::nullopt);
        }
      }
      const Affine2 toOutput = flip * a_node.toScreen;
      const float scale = std::sqrt(std::fabs(toOutput.a * toOutput.d - toOutput.b * toOutput.c));
      const UiPaint paint{a_painter, toOutput, a_node.alpha, scale};
      if (graphic) graphic->Draw(paint);
      if (drawing) drawing->DrawOnCanvas(paint);
    });
    if (currentClip) a_painter.SetClip(std::nullopt);
  }
}

}  // namespace engine
