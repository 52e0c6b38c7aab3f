#pragma once
// UnitContainerForUI: the preview of one squad cell's unit in the squad cell popup: the
// unit's body in the cell's skin, with the picture of that cell's gun in its hand. Both are
// screen-space pictures of the same art the battle draws (the battle's skeleton and gun draw
// in the world, which a screen panel cannot hold).
//
// Rules: Refresh(cell) starts loading the skin and the gun picture and returns at once; of
// two gun loads in flight the newer one wins, and a cell without a gun (or with a level that
// has no gun data) hides the gun. Loads end with the container.

#include <cstdint>

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace Ferrule {
struct Item;
}

namespace engine {
class Image;
}

namespace game {

class UnitContainerForUI : public engine::Component {
 public:
  static constexpr float kPunchScale = 0.25f;
  static constexpr float kPunchSeconds = 0.25f;

  // Template data: the body object (carrying an ISkinnedUnitVisual) and the gun's picture.
  engine::Ref<engine::SceneObject> m_skins;
  engine::Ref<engine::Image> m_gunPicture;

  void Refresh(std::int32_t a_cellIndex);

  // The gun level whose picture is shown or loading, 0 when the gun is hidden.
  std::int32_t ShownGunLevel() const { return m_gunLevel; }
  bool PunchInProgress() const { return m_punchVfxInProgress; }

 private:
  void RefreshGunVisual(const Ferrule::Item* a_gunItem);

  std::int32_t m_gunLevel = 0;
  std::uint64_t m_gunLoad = 0;
  bool m_punchVfxInProgress = false;
};

}  // namespace game
