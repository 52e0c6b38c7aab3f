#pragma once
// UIPartnerInfoButtons: the action of the partner detail panel: upgrade (with its price and
// chance) for an owned partner below level 100, buy for a rarity-3 partner (both priced by the
// cost label, which shows whether the player can pay), the offer for a
// rarity-4 partner, and a locked button for a rarity-2 partner; no button otherwise.
//
// Rules: Refresh shows at most one button and keeps a copy of the record; each button
// reports that record to the callback.

#include <functional>
#include <optional>

#include "game/core/configs/config_partners.h"
#include "game/economy/cost/ui_check_item_cost.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class UIPartnerInfoButtons : public engine::Component {
 public:
  using Callback = std::function<void(const PartnerData&)>;

  engine::Ref<engine::Button> m_upgradeButton;
  engine::Ref<engine::Label> m_upgradeButtonText;
  engine::Ref<UICheckItemCost> m_upItemCost;  // the price of the next upgrade
  engine::Ref<engine::Label> m_upChance;
  engine::Ref<engine::Button> m_buyButton;
  engine::Ref<UICheckItemCost> m_buyItemCost;
  engine::Ref<engine::Button> m_inappButton;
  engine::Ref<engine::Label> m_inappCost;
  engine::Ref<engine::Button> m_lockedButton;
  Callback m_clickCallback;
  std::optional<PartnerData> m_data;

  void Refresh(const PartnerData& a_data, Callback a_callback);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnClick();
  void ToggleButtonListeners(bool a_on);
};

}  // namespace game
