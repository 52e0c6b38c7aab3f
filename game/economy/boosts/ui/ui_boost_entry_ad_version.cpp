/*
 * Shows one boost either as running, with its remaining time, or as available through a rewarded
 * ad. BeginPlay comes first, since Refresh and the reward result both work on the item it stores.
 * A click on the entry is passed to the ad button, whose result returns through the callback set
 * on enabling and can end in ActivateBoost. The switch between the two looks happens in Refresh.
 */
#include "game/economy/boosts/ui/ui_boost_entry_ad_version.h"

#include "framework/utils/timer_format.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/ui/widgets/ui_ad_button.h"
#include "game/economy/boosts/boosts_controller.h"
#include "game/economy/boosts/ui/boost_texts.h"

namespace game {

void UIBoostEntry_AdVersion::BeginPlay(const Ferrule::Item& a_item) {
  m_item = a_item;
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  // Without a configuration or an entry for the item, the description keeps the text it had.
  if (const std::optional<UpgradeRequirementsData> requirements = configs ? configs->upgrades.Get(m_item) : std::nullopt) {
    if (engine::Label* description = m_description.Get()) {
      description->SetText(BoostDescription(m_item, BoostsController::HoursText(requirements->chance)));
    }
  }
  Refresh(nullptr);
}

void UIBoostEntry_AdVersion::Refresh(const BoostData* a_data) {
  m_boostData = a_data ? std::optional<BoostData>(*a_data) : std::nullopt;
  const bool active = MainGameMode::GetItemAmount(m_item.type, m_item.id) > 0;
  // The store's amount alone decides what is visible; the data only supplies the numbers.
  if (active && a_data) {
    if (engine::Slider* slider = m_remainedSlider.Get()) slider->SetValue(a_data->remainedTimePersent, false);
    if (engine::Label* time = m_remainedTime.Get()) time->SetText(Ferrule::TimerFormat::ShortTime_ZeroesFree(a_data->remainedTime));
  }
  if (engine::Slider* slider = m_remainedSlider.Get()) slider->Owner().SetActive(active);
  if (engine::Label* time = m_remainedTime.Get()) time->Owner().SetActive(active);
  if (UIAdButton* button = m_button.Get()) button->Owner().SetActive(!active);
}

void UIBoostEntry_AdVersion::OnEnableRoutine() {
  Ferrule::UIButtonClick::OnEnableRoutine();
  if (UIAdButton* button = m_button.Get()) {
    // The callback holds a Ref instead of a bare this, because the result may come after the entry
    // is gone; Get then gives null and the result is dropped.
    button->SetRewardResultCallback(
        [self = engine::Ref<UIBoostEntry_AdVersion>(this)](bool a_result) {
          if (UIBoostEntry_AdVersion* live = self.Get()) live->OnAdRewardResult(a_result);
        },
        kAdPlacement);
  }
}

void UIBoostEntry_AdVersion::OnButtonClick() {
  // Refresh hides the ad button while the boost is active, so a click on the entry then does
  // nothing.
  if (UIAdButton* button = m_button.Get(); button && button->Owner().ActiveInHierarchy()) button->Click();
}

void UIBoostEntry_AdVersion::OnAdRewardResult(bool a_result) {
  // Comes before the early return, so that the button can be clicked again after a failed ad too.
  if (UIAdButton* button = m_button.Get(); button && button->MyButton) button->MyButton->SetInteractable(true);
  if (!a_result || !MainGameMode::Initialized()) return;
  if (BoostsController* boosts = BoostsController::Live()) boosts->ActivateBoost(m_item);
}

}  // namespace game
