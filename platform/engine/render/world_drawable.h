#pragma once
// WorldDrawable: mixed into a component that the world renderer draws in sorting order
// (world sprites, skeletons). Each one sorts as a unit by its sorting layer and order in
// layer, or, under a sort group, at the group's place and by its own place inside the group;
// equal places keep the order in which they joined the world.
//
// Rules: a component joins the world in its OnEnable and leaves it in its OnDisable, so only
// live components are drawn. Drawing happens in the runtime's draw phase and must not
// change the scene.

#include <cstdint>

#include "platform/engine/render/geometry.h"

namespace engine {

class Painter;
class SceneObject;

// What a world drawable needs to draw itself.
struct WorldPaint {
  Painter& painter;
  Affine2 toOutput;  // world to output pixels (y down)
  Rect view;         // the part of the world the camera shows
};

class WorldDrawable {
 public:
  virtual ~WorldDrawable();

  // The object whose sort group (if any) the drawable sorts in.
  virtual const SceneObject& DrawnObject() const = 0;
  // The rank of its sorting layer (SortingLayers) and its order in that layer.
  virtual int DrawLayerRank() const = 0;
  virtual int DrawOrder() const = 0;
  virtual void DrawInWorld(const WorldPaint& a_paint) = 0;

  // The order in which drawables joined the world, for equal places.
  std::uint64_t DrawSerial() const { return m_serial; }

 protected:
  void JoinWorld();
  void LeaveWorld();

 private:
  std::uint64_t m_serial = 0;
  bool m_inWorld = false;
};

}  // namespace engine
