#pragma once
// UIBoostEntry_InAppVersion: the half of a boost row that sells the boost for good
// ("INAPP"/"BOOST_" + id). Owned, it shows a check mark; otherwise its buy button, which
// takes the paid offer whose configured in-app rewards include that item.
//
// Rules: taking the offer goes through OfferCompletion, so the main game mode grants it
// and every screen hears of it. A boost that no offer sells shows no buy button.

#include <optional>
#include <string>

#include "framework/items/item.h"
#include "framework/ui/ui_button_click.h"
#include "game/economy/boosts/boost_data.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"

namespace game {

class UIBoostEntry_InAppVersion : public Ferrule::UIButtonClick {
 public:
  // Scene data.
  engine::Ref<engine::Button> m_button;  // the buy button
  engine::Ref<engine::Label> m_costText;
  engine::Ref<engine::Label> m_description;
  engine::Ref<engine::SceneObject> m_checkmarkIcon;

  // Keeps a copy of the in-app item and writes the description, then refreshes.
  void BeginPlay(const Ferrule::Item& a_boostItem);
  // Check mark when owned, buy button when not (and an offer sells it).
  void Refresh(const BoostData* a_data = nullptr);

  // The product id whose in-app rewards include a_item, or "" when none does.
  static std::string ProductOf(const Ferrule::Item& a_item);

 protected:
  void OnEnableRoutine() override;
  void OnDisableRoutine() override;
  void OnButtonClick() override;

 private:
  void OnBuyClick();

  std::optional<BoostData> m_boostData;
  Ferrule::Item m_item;
  std::string m_product;
};

}  // namespace game
