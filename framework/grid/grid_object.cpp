/*
 * The stored world position leads and the transform follows: SetPos writes it before moving the
 * transform, and ResetPos only reads it.
 */
#include "framework/grid/grid_object.h"

#include "platform/engine/core/transform.h"

namespace Ferrule {

void GridObject::SetPos(const engine::Vec3& a_newWorldPosition, Int2 a_newGridPosition) {
  worldPosition = a_newWorldPosition;
  gridPosition = a_newGridPosition;
  GetTransform().SetPosition(worldPosition);
}

void GridObject::ResetPos() { GetTransform().SetPosition(worldPosition); }

}  // namespace Ferrule
