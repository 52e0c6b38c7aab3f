/*
 * Runs one depth-first walk over each canvas tree and builds layout, pointer lookup and drawing on
 * it. Each of the three passes calls BeginPass, then WalkCanvas per canvas in draw order;
 * WalkCanvas fits the canvas and hands its owner to Visit. Visit lays the object out, passes a
 * UiNode down by value and calls the visitor before the children, so visiting order is painting
 * order. The passes share the component cache and its counters, which are plain globals without a
 * lock.
 */
#include "platform/engine/ui/canvas_walk.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/painter.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_drawing.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/ui_rect.h"

namespace engine {
namespace {

// The parts of an object that the walk reads, looked up once per change of the object's
// components rather than by a chain of casts on every frame.
struct UiParts {
  std::uint64_t stamp = 0;
  UiRect* rect = nullptr;
  UiGroup* group = nullptr;
  RectMask* mask = nullptr;
  Graphic* graphic = nullptr;
  CanvasDrawing* drawing = nullptr;
  const Component* drawingComponent = nullptr;
  SizeFitter* fitter = nullptr;
  LayoutGroup* layout = nullptr;
};

// Keyed by address; a later object at a freed address carries a new stamp, so a stale entry
// is only refilled. Entries of freed objects are dropped when they pile up.
std::unordered_map<const SceneObject*, UiParts> g_parts;
std::size_t g_visitedLastPass = 0;
std::size_t g_visitedThisPass = 0;

// Must come before a pass's walks, because Visit counts into g_visitedThisPass. A pass that
// visited nothing leaves the previous count standing. With 500 objects visited last time, the
// cache is emptied once it holds more than 2 * 500 + 1024 = 2024 entries.
void BeginPass() {
  if (g_visitedThisPass > 0) g_visitedLastPass = g_visitedThisPass;
  g_visitedThisPass = 0;
  if (g_parts.size() > 2 * g_visitedLastPass + 1024) g_parts.clear();
}

// A copy, so that a hook run from the walk that starts another walk cannot leave it dangling.
UiParts PartsOf(const SceneObject& a_object) {
  auto [it, inserted] = g_parts.try_emplace(&a_object);
  UiParts& parts = it->second;
  if (inserted || parts.stamp != a_object.ComponentStamp()) {
    parts.stamp = a_object.ComponentStamp();
    parts.rect = a_object.GetComponent<UiRect>();
    parts.group = a_object.GetComponent<UiGroup>();
    parts.mask = a_object.GetComponent<RectMask>();
    parts.graphic = a_object.GetComponent<Graphic>();
    parts.drawing = a_object.GetComponent<CanvasDrawing>();
    // CanvasDrawing is no Component, so its enabled state is reached by a cast across to the
    // component that mixes it in. A null drawing gives null here too.
    parts.drawingComponent = dynamic_cast<const Component*>(parts.drawing);
    parts.fitter = a_object.GetComponent<SizeFitter>();
    parts.layout = a_object.GetComponent<LayoutGroup>();
  }
  return parts;
}

// Looks again only when the object's components changed since a_parts was taken.
void Refresh(UiParts& a_parts, const SceneObject& a_object) {
  if (a_parts.stamp != a_object.ComponentStamp()) a_parts = PartsOf(a_object);
}

// The parent node is only read; each object works on its own copy, so a group or mask affects its
// subtree and not its siblings.
void Visit(SceneObject& a_object, const UiNode& a_parent, const std::function<void(const UiNode&)>& a_visit, const Affine2& a_canvasToScreen) {
  if (!a_object.ActiveSelf()) return;
  ++g_visitedThisPass;
  UiParts parts = PartsOf(a_object);
  if (parts.rect) parts.rect->ApplyPlacement();
  // As Layout::LayOutObject; each step may add or drop components, so look again after it.
  Refresh(parts, a_object);
  if (parts.fitter && parts.fitter->IsActiveAndEnabled()) parts.fitter->Apply();
  Refresh(parts, a_object);
  if (parts.layout && parts.layout->IsActiveAndEnabled()) parts.layout->Arrange();
  Refresh(parts, a_object);

  // Built only after placement, fitting and arranging, since those can move the object and the
  // matrix must show the result.
  UiNode node = a_parent;
  node.object = &a_object;
  node.world = a_parent.world * a_object.GetTransform().LocalMatrix();
  node.toScreen = a_canvasToScreen * node.world;
  if (const UiGroup* group = parts.group; group && group->IsActiveAndEnabled()) {
    // Replaces the inherited alpha and raycast switch but not the clip. Under a parent alpha of
    // 0.5, a group of 0.5 gives 0.25, or 0.5 if it ignores its parents.
    if (group->IgnoreParents()) {
      node.alpha = group->Alpha();
      node.blocksRaycasts = group->BlocksRaycasts();
    } else {
      node.alpha *= group->Alpha();
      node.blocksRaycasts = node.blocksRaycasts && group->BlocksRaycasts();
    }
  }
  a_visit(node);

  Refresh(parts, a_object);
  // The mask is applied after the visit, so it clips the children but not the object's own
  // graphic.
  if (const RectMask* mask = parts.mask; mask && mask->IsActiveAndEnabled() && parts.rect) {
    // A turned mask clips to its bounding box: a 100 by 100 square at 45 degrees clips to about
    // 141 by 141.
    const Rect area = Bounds(TransformRect(node.toScreen, parts.rect->LocalRect()));
    node.clip = node.clip ? Rect::Intersect(*node.clip, area) : area;
    // Children are still walked when clipped away, because the walk also lays them out.
    if (node.clip->width <= 0.0f || node.clip->height <= 0.0f) node.clippedAway = true;
  }
  for (std::size_t i = 0; i < a_object.ChildCount(); ++i) Visit(*a_object.Child(i), node, a_visit, a_canvasToScreen);
}

// The enabled state is asked for at each call; the cache holds only which components exist.
Graphic* LiveGraphic(const UiParts& a_parts) {
  return a_parts.graphic && a_parts.graphic->IsActiveAndEnabled() ? a_parts.graphic : nullptr;
}

CanvasDrawing* LiveDrawing(const UiParts& a_parts) {
  return a_parts.drawingComponent && a_parts.drawingComponent->IsActiveAndEnabled() ? a_parts.drawing : nullptr;
}

}  // namespace

bool WalkCanvas(Canvas& a_canvas, const std::function<void(const UiNode&)>& a_visit) {
  a_canvas.Fit();
  Affine2 toScreen;
  if (!a_canvas.WorldToScreenMap(toScreen)) return false;
  UiNode root;
  SceneObject& owner = a_canvas.Owner();
  // Starts from the parent's matrix because Visit multiplies in the owner's local one; starting
  // from the owner's would apply it twice.
  if (SceneObject* parent = owner.Parent()) root.world = parent->GetTransform().LocalToWorld();
  Visit(owner, root, a_visit, toScreen);
  return true;
}

// Each hit overwrites the one before, so the last in draw order wins. The walk therefore cannot
// stop at the first hit.
SceneObject* RaycastUi(Vec2 a_screen) {
  BeginPass();
  SceneObject* top = nullptr;
  for (Canvas* canvas : Canvas::InDrawOrder()) {
    WalkCanvas(*canvas, [&](const UiNode& a_node) {
      if (a_node.clippedAway || !a_node.blocksRaycasts) return;
      if (a_node.clip && !a_node.clip->Contains(a_screen)) return;
      const Graphic* graphic = LiveGraphic(PartsOf(*a_node.object));
      if (!graphic || !graphic->RaycastTarget()) return;
      // The clip was tested in screen pixels; the point is now taken into the graphic's own space,
      // so turned and scaled elements are hit by their true shape.
      if (graphic->HitTest(a_node.toScreen.Inverse().Apply(a_screen))) top = a_node.object;
    });
  }
  return top;
}

void LayOutCanvases() {
  BeginPass();
  for (Canvas* canvas : Canvas::InDrawOrder()) WalkCanvas(*canvas, [](const UiNode&) {});
}

void DrawCanvases(Painter& a_painter) {
  BeginPass();
  const Vec2 output = a_painter.OutputSize();
  // Turns y up into y down: with an output height of 600, y = 100 becomes 500.
  const Affine2 flip{1.0f, 0.0f, 0.0f, -1.0f, 0.0f, output.y};
  for (Canvas* canvas : Canvas::InDrawOrder()) {
    // Mirrors the clip set on the painter, so SetClip is called only when it changes. It starts
    // empty for each canvas, which is why a clip left over is removed after the walk.
    std::optional<Rect> currentClip;
    WalkCanvas(*canvas, [&](const UiNode& a_node) {
      if (a_node.clippedAway) return;
      const UiParts parts = PartsOf(*a_node.object);
      Graphic* graphic = LiveGraphic(parts);
      CanvasDrawing* drawing = LiveDrawing(parts);
      if (!graphic && !drawing) return;
      if (a_node.clip != currentClip) {
        currentClip = a_node.clip;
        if (currentClip) {
          // The rectangle's top edge becomes its origin: at height 600, y = 100 with height 50
          // gives 600 - 100 - 50 = 450.
          a_painter.SetClip(Rect{currentClip->x, output.y - currentClip->y - currentClip->height, currentClip->width,
                                 currentClip->height});
        } else {
          a_painter.SetClip(std::nullopt);
        }
      }
      const Affine2 toOutput = flip * a_node.toScreen;
      // Square root of the area scale, one figure for uneven scaling: 2 by 8 gives 4. The absolute
      // value is needed because the flip makes the determinant negative.
      const float scale = std::sqrt(std::fabs(toOutput.a * toOutput.d - toOutput.b * toOutput.c));
      const UiPaint paint{a_painter, toOutput, a_node.alpha, scale};
      if (graphic) graphic->Draw(paint);
      if (drawing) drawing->DrawOnCanvas(paint);
    });
    if (currentClip) a_painter.SetClip(std::nullopt);
  }
}

}  // namespace engine
