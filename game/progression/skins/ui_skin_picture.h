#pragma once
// UISkinPicture: the screen-space body of the unit preview: an image that shows a skin's
// picture (the lower-left 287 x 213 of the skin's sheet, as the skins list shows it). It is
// the preview's counterpart of the battle's skinned body, which draws in the world and so
// cannot stand inside a screen panel.
//
// Rules: a skin that does not load leaves the current picture; of two loads in flight the
// newer one wins; an empty id clears the picture; loads end silently with the component.

#include <cstdint>
#include <string>

#include "game/battle/interfaces/unit_visual_interfaces.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace engine {
class Image;
}

namespace game {

class UISkinPicture : public engine::Component, public ISkinnedUnitVisual {
 public:
  // Template data.
  engine::Ref<engine::Image> m_image;

  void SetSkin(const std::string& a_id) override;
  // The skin shown now ("" before the first load).
  const std::string& CurrentSkin() const { return m_currentSkin; }

 private:
  std::string m_currentSkin;
  std::uint64_t m_load = 0;
};

}  // namespace game
