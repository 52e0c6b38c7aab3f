#pragma once
// UIPet: the pet window of the PET menu panel. It shows the pet's level and the next one,
// its skin, the price and chance of the next level and the modifiers that level brings, and
// feeds the pet on the upgrade button: the price is paid first, then a roll against the
// chance decides; a failed roll keeps the price spent.
//
// Rules: it redraws when enabled and on every change of "PET"/"MAIN" while enabled.
// Without a requirement row for the pet it shows no price or chance and feeding does
// nothing.

#include <cstdint>
#include <optional>

#include "framework/items/item.h"
#include "game/core/configs/config_upgrades.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/tween/tween.h"

namespace engine {
class Button;
class Label;
class SkeletonGraphic;
}  // namespace engine

namespace Ferrule {
class RandomSource;
}

namespace game {

class UICheckItemCost;
class UIPartnerModifiers;

class UIPet : public engine::Component {
 public:
  engine::Ref<engine::Button> m_upButton;
  // The price of the next level, and whether the player can pay it.
  engine::Ref<UICheckItemCost> m_costButton;
  // The pet's modifiers with the next level's values.
  engine::Ref<UIPartnerModifiers> m_modifiers;
  engine::Ref<engine::Label> m_upgradeChance;
  engine::Ref<engine::Label> m_currentLevel;
  engine::Ref<engine::Label> m_nextLevel;
  engine::Ref<engine::SkeletonGraphic> m_skeletonGraphic;
  bool m_punchVFXIsInProgress = false;
  std::optional<UpgradeRequirementsData> m_upData;
  Ferrule::RandomSource* m_random = nullptr;  // the program's source when null

  void Refresh();
  void OnUpClick();
  // A uniform roll in [0, 1] at most the chance; false without a requirement.
  bool UpgradeDiceRoll();
  void PlayPunchVFX();

  // The chance line of a requirement (no requirement: "").
  static std::string ChanceText(const UpgradeRequirementsData* a_requirement);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t a_delta, bool a_newItem);
  engine::Tween m_punch;
};

}  // namespace game
