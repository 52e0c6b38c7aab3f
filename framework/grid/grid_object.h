#pragma once
// GridObject: the component an object placed on a Grid2D carries: how many cells it covers,
// the cell of its lower-left corner and the world position it was last placed at. A static
// object stays on its grid: removing it is refused.

#include "framework/utils/int2.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/math.h"

namespace Ferrule {

class GridObject : public engine::Component {
 public:
  Int2 sizeInCells;
  Int2 gridPosition;
  engine::Vec3 worldPosition;
  bool isStatic = false;

  // Stores both positions and moves the object's transform to the world position.
  void SetPos(const engine::Vec3& a_newWorldPosition, Int2 a_newGridPosition);
  // Moves the transform back to the stored world position (after a drag, for example).
  void ResetPos();
};

}  // namespace Ferrule
