#pragma once
// Canvas: the root of a UI tree. A screen canvas is scaled from its reference resolution
// (portrait 1080x1920 by default) to fit the screen whole, centred, and its world space is
// screen pixels (y up), so that a pointer position is a world position there. A world
// canvas is placed by its own Transform and drawn through the main camera (labels and bars
// over units). Canvases draw world ones first, then screen ones, each kind by sort order,
// then in the order they came alive; inside a canvas, in hierarchy order. A screen canvas
// belongs at the top level of the scene.

#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/core/layout_stamp.h"
#include "platform/engine/render/geometry.h"

namespace engine {

class Canvas : public Component {
 public:
  enum class Space { Screen, World };

  Space GetSpace() const { return m_space; }
  void SetSpace(Space a_space) {
    if (a_space != m_space) LayoutStamp::Raise();
    m_space = a_space;
  }
  Vec2 ReferenceResolution() const { return m_reference; }
  // Sizes that are not positive are refused.
  void SetReferenceResolution(Vec2 a_size);
  int SortOrder() const { return m_sortOrder; }
  void SetSortOrder(int a_order) { m_sortOrder = a_order; }

  // Screen pixels per canvas unit (screen canvases).
  float ScaleFactor() const;
  // The map from this canvas's world space to screen pixels (y up); false for a world
  // canvas while there is no main camera.
  bool WorldToScreenMap(Affine2& o_map) const;
  // Places and scales a screen canvas for the current screen size.
  void Fit();

  // The live root canvases in drawing order.
  static std::vector<Canvas*> InDrawOrder();
  // The root canvas above an object (the nearest canvas with no canvas above it), or null.
  static Canvas* Of(const SceneObject& a_object);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  bool ShapesLayout() const override { return true; }

 private:
  Space m_space = Space::Screen;
  Vec2 m_reference{1080.0f, 1920.0f};
  int m_sortOrder = 0;
  std::uint64_t m_serial = 0;
};

}  // namespace engine
