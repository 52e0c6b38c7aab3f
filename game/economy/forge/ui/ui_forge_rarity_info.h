#pragma once
// UIForgeRarityInfo: one row of the forge level popup: a rarity's colours and name, its
// chance at the current forge level and at the next one, and a lock with the level that
// opens it while the forge is below that level.
//
// Rules: refresh with the rarity first (Refresh(rarity, unlocksAt)); the chances are drawn
// by Refresh(level) and read the forge configuration (0 % when it is missing).

#include <cstdint>
#include <string>

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/core/scene_object.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class UIForgeRarityInfo : public engine::Component {
 public:
  // Scene data.
  engine::Ref<engine::Image> m_background;
  engine::Ref<engine::Image> m_border;
  engine::Ref<engine::Label> m_rarityTitle;
  engine::Ref<engine::Label> m_currentChance;
  engine::Ref<engine::Label> m_nextChance;
  engine::Ref<engine::SceneObject> m_lockObject;
  engine::Ref<engine::Label> m_unlockText;

  std::int32_t Rarity = 0;

  // Takes the rarity and the forge level that opens it, then draws at the current level.
  void Refresh(std::int32_t a_rarity, std::int32_t a_unlocksAt);
  // Draws the lock and the chances at a_currentForgeLevel and the level after it.
  void Refresh(std::int32_t a_currentForgeLevel);

  // "12.3%": a chance of 0..1 as a percentage with one decimal.
  static std::string FormatChance(double a_chance);

 private:
  std::int32_t m_unlocksAt = 0;
};

}  // namespace game
