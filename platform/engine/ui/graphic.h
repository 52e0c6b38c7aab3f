#pragma once
// Graphic: the base of everything a canvas draws (images, texture images, labels). A graphic
// fills its object's UiRect, takes its colour times the alpha of the groups above it, and,
// while it is a raycast target, catches the pointer over its rectangle. Selectables tint it
// through SetTint without touching the colour that tweens animate.

#include "platform/engine/core/component.h"
#include "platform/engine/core/layout_stamp.h"
#include "platform/engine/render/geometry.h"

namespace engine {

class Painter;
class UiRect;

// What a graphic needs to draw itself.
struct UiPaint {
  Painter& painter;
  Affine2 toOutput;   // the graphic's own space to output pixels (y down)
  float alpha = 1.0f; // of the groups above
  float pixelScale = 1.0f;  // output pixels per unit of the graphic's own space
};

class Graphic : public Component {
 public:
  Color GetColor() const { return m_color; }
  void SetColor(Color a_color) { m_color = a_color; }
  float Alpha() const { return m_color.a; }
  void SetAlpha(float a_alpha) { m_color.a = a_alpha; }
  bool RaycastTarget() const { return m_raycastTarget; }
  void SetRaycastTarget(bool a_on) { m_raycastTarget = a_on; }
  Color Tint() const { return m_tint; }
  void SetTint(Color a_tint) { m_tint = a_tint; }

  UiRect* Rect() const;
  // The colour drawn: colour times tint, alpha times the groups' alpha.
  Color DrawColor(float a_groupAlpha) const;

  // Draws into the paint context. The rectangle is the object's UiRect (or a point).
  virtual void Draw(const UiPaint& a_paint) = 0;
  // Whether a point of the graphic's own space catches the pointer.
  virtual bool HitTest(Vec2 a_local) const;
  // The size the graphic would like in a layout, in canvas units.
  virtual Vec2 PreferredSize() const { return {}; }

 protected:
  engine::Rect DrawRect() const;
  bool ShapesLayout() const override { return true; }

 private:
  Color m_color = Color::White();
  Color m_tint = Color::White();
  bool m_raycastTarget = true;
};

// UiGroup: a fade and an input switch for a whole subtree. Alphas multiply down the tree;
// a group that does not block raycasts lets the pointer through everything under it, and a
// group that is not interactable switches off the selectables under it. A group that
// ignores its parents starts afresh.
class UiGroup : public Component {
 public:
  ~UiGroup() override;
  float Alpha() const { return m_alpha; }
  void SetAlpha(float a_alpha) { m_alpha = a_alpha; }
  bool Interactable() const { return m_interactable; }
  void SetInteractable(bool a_on);
  bool BlocksRaycasts() const { return m_blocksRaycasts; }
  void SetBlocksRaycasts(bool a_on) { m_blocksRaycasts = a_on; }
  bool IgnoreParents() const { return m_ignoreParents; }
  void SetIgnoreParents(bool a_on);

  // Whether the groups above and on an object let its selectables be used.
  static bool AllowsInteraction(const SceneObject& a_object);

 protected:
  void OnEnable() override { Relist(); }
  void OnDisable() override { Relist(); }

 private:
  // Keeps this group in the list of live groups that can decide AllowsInteraction (those
  // that are not interactable or ignore their parents), so that selectables asking on
  // every frame look only at those instead of every object above them.
  void Relist();

  bool m_listed = false;
  float m_alpha = 1.0f;
  bool m_interactable = true;
  bool m_blocksRaycasts = true;
  bool m_ignoreParents = false;
};

// RectMask: clips everything under its object to its rectangle, for drawing and for the
// pointer (scroll viewports). Axis-aligned on screen.
class RectMask : public Component {};

}  // namespace engine
