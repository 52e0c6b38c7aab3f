#pragma once
// UnitVisual_Skins: a unit body whose skin can be changed: a skin swaps the picture sheet its
// skeleton draws from for the skin's own sheet, once that picture has loaded. The variants:
// UnitVisual_SkinsRandomOnEnable takes a random skin of its list whenever it is enabled;
// UnitVisual_StaticSprite draws a random picture of its list instead of a skeleton.
//
// Rules: a skin that does not load leaves the current look; of two loads in flight the
// newer one wins; loads end silently with the visual's object.

#include <cstdint>
#include <string>
#include <vector>

#include "game/battle/visuals/unit_visual.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/routines/task.h"

namespace engine {
class WorldSprite;
}

namespace game {

class UnitVisual_Skins : public UnitVisual, public ISkinnedUnitVisual {
 public:
  // Starts SetSkinAsync without waiting.
  void SetSkin(const std::string& a_id) override;
  // Completes with true once the skin is shown, false when it did not load or a newer skin
  // was asked for meanwhile.
  engine::Task<bool> SetSkinAsync(std::string a_id);
  // The skin shown now ("" for the skeleton's own).
  const std::string& CurrentSkin() const { return m_currentSkin; }

 private:
  std::string m_currentSkin;
  std::uint64_t m_skinLoad = 0;
};

class UnitVisual_SkinsRandomOnEnable : public UnitVisual_Skins {
 public:
  std::vector<std::string> m_selectFrom;

 protected:
  void OnEnableRoutine() override;
};

class UnitVisual_StaticSprite : public UnitVisual {
 public:
  engine::Ref<engine::WorldSprite> m_spriteRenderer;
  std::vector<engine::SpritePtr> m_randomFromTheList;

 protected:
  void OnEnableRoutine() override;
};

}  // namespace game
