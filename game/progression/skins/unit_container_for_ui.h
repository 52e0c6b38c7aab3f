#pragma once
// UnitContainerForUI: the preview of one squad cell's unit in the squad cell popup: the
// unit's body in the cell's skin, with the gun of that cell in its hand.
//
// Rules: Refresh(cell) starts loading the skin and the gun and returns at once; one gun
// visual is kept at a time, and the one that arrives last stays (two quick refreshes do not
// cancel each other's gun loads). Loads end with the container.

#include <cstdint>

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace Ferrule {
struct Item;
}

namespace game {

class UnitContainerForUI : public engine::Component {
 public:
  static constexpr float kPunchScale = 0.25f;
  static constexpr float kPunchSeconds = 0.25f;

  // Template data: the body object (carrying an ISkinnedUnitVisual) and the mount of the gun.
  engine::Ref<engine::SceneObject> m_skins;
  engine::Ref<engine::SceneObject> m_gunRotateTowardEnemy;

  void Refresh(std::int32_t a_cellIndex);

  // The gun visual shown now, or null.
  engine::SceneObject* CurrentGunVisual() const { return m_currentGunVisual.Get(); }
  bool PunchInProgress() const { return m_punchVfxInProgress; }

 private:
  void RefreshGunVisual(const Ferrule::Item* a_gunItem);
  void DropGunVisual();

  engine::Ref<engine::SceneObject> m_currentGunVisual;
  bool m_punchVfxInProgress = false;
};

}  // namespace game
