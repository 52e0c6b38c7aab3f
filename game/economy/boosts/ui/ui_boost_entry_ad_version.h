#pragma once
// UIBoostEntry_AdVersion: the half of a boost row that starts the boost for a rewarded ad.
// While the boost runs it shows a slider of the time left and the time as text; otherwise
// it shows its ad button. A click anywhere on it clicks the ad button.
//
// Rules: the ad button is switched off while an ad is asked for and back on with the
// result, and also when no ad could be asked for, so it never stays dead. With ads
// switched off for the player the result is a success at once. A successful watch adds 1
// to ("AD_WATCH", m_capId) when a cap id is set, then starts the boost once play has begun.

#include <optional>
#include <string>

#include "framework/items/item.h"
#include "framework/ui/ui_button_click.h"
#include "game/economy/boosts/boost_data.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"

namespace game {

class UIBoostEntry_AdVersion : public Ferrule::UIButtonClick {
 public:
  // Scene data.
  engine::Ref<engine::Button> m_button;  // the ad button
  engine::Ref<engine::Label> m_description;
  engine::Ref<engine::Slider> m_remainedSlider;
  engine::Ref<engine::Label> m_remainedTime;
  std::string m_capId;
  std::string m_adPlacement = "r_boost";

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
  void OnDisableRoutine() override;
  void OnButtonClick() override;

 private:
  void OnAdButtonClick();

  std::optional<BoostData> m_boostData;
  Ferrule::Item m_item;
};

}  // namespace game
