#pragma once
// UIBoostEntry_AdVersion: the half of a boost row that starts the boost for a rewarded ad.
// While the boost runs it shows a slider of the time left and the time as text; otherwise
// it shows its ad button. A click anywhere on it clicks the ad button.
//
// Rules: the ad button (the game's rewarded-ad button, placement "r_boost") shows the ad, or
// succeeds at once with ads switched off for the player, and counts the watch under its cap
// id; each result switches it back on, and a success starts the boost once play has begun.

#include <optional>

#include "framework/items/item.h"
#include "framework/ui/ui_button_click.h"
#include "game/economy/boosts/boost_data.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"

namespace game {

class UIAdButton;

class UIBoostEntry_AdVersion : public Ferrule::UIButtonClick {
 public:
  static constexpr const char* kAdPlacement = "r_boost";

  // Scene data.
  engine::Ref<UIAdButton> m_button;
  engine::Ref<engine::Label> m_description;
  engine::Ref<engine::Slider> m_remainedSlider;
  engine::Ref<engine::Label> m_remainedTime;

  // Keeps a copy of the boost item (its amount is the level the length is read at) and
  // writes the description, then refreshes as inactive.
  void BeginPlay(const Ferrule::Item& a_item);
  // Active while the store holds the boost's flag; a_data, when given, fills the slider
  // and the time text.
  void Refresh(const BoostData* a_data);
  void OnAdRewardResult(bool a_result);

  const Ferrule::Item& BoostItem() const { return m_item; }
  const std::optional<BoostData>& ShownData() const { return m_boostData; }

 protected:
  void OnEnableRoutine() override;
  void OnButtonClick() override;

 private:
  std::optional<BoostData> m_boostData;
  Ferrule::Item m_item;
};

}  // namespace game
