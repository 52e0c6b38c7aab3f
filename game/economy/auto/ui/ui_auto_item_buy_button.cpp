/*
 * Redraws the switch of one automatic feature from the store and turns a click into a pause, a
 * resume or a request for the popup. No state is cached: Refresh asks AutoFeature each time
 * whether the feature is owned and paused, and goes on to RefreshRemainedTime only for an owned
 * one. Item events reach the button only between enabling and disabling, so enabling also redraws
 * to catch up with changes it did not hear.
 */
#include "game/economy/auto/ui/ui_auto_item_buy_button.h"

#include <algorithm>

#include "framework/locale/locale.h"
#include "framework/utils/timer_format.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/economy/auto/auto_feature.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;

constexpr char kInfinite[] = "SID_INFINITE";

// Length of one full stock, the slider's full scale; an hour when no configs are loaded.
std::int32_t StockSeconds() {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  return configs ? configs->general.autoBuyMergeDurationInSeconds : 3600;
}

void Show(const engine::Ref<engine::SceneObject>& a_object, bool a_on) {
  if (engine::SceneObject* object = a_object.Get()) object->SetActive(a_on);
}

}  // namespace

void UIAutoItemBuyButton::OnEnableRoutine() {
  UIButtonClick::OnEnableRoutine();
  GameWideEvents::e_onItemChange.Add(this, &UIAutoItemBuyButton::OnItemChangeEvent);
  Refresh();
}

void UIAutoItemBuyButton::OnDisableRoutine() {
  GameWideEvents::e_onItemChange.Remove(this, &UIAutoItemBuyButton::OnItemChangeEvent);
  UIButtonClick::OnDisableRoutine();
}

bool UIAutoItemBuyButton::HasIt() const {
  return !m_itemOfInterest.type.empty() && AutoFeature{m_itemOfInterest.type, m_itemOfInterest.id}.Owned();
}

void UIAutoItemBuyButton::Refresh() {
  if (m_itemOfInterest.type.empty()) return;
  const AutoFeature feature{m_itemOfInterest.type, m_itemOfInterest.id};
  const bool owned = feature.Owned();
  // A pause entry counts only while the feature is owned, so exactly one of the two toggles is on.
  const bool paused = owned && feature.Paused();
  if (engine::Slider* slider = m_remainedSlider.Get()) slider->Owner().SetActive(owned);
  Show(m_offToggle, !owned || paused);
  Show(m_onToggle, owned && !paused);
  if (!owned) return;
  if (engine::Image* fill = m_fillImage.Get()) fill->SetGrayscale(paused);
  RefreshRemainedTime();
}

void UIAutoItemBuyButton::RefreshRemainedTime() {
  const AutoFeature feature{m_itemOfInterest.type, m_itemOfInterest.id};
  engine::Slider* slider = m_remainedSlider.Get();
  engine::Label* label = m_remainedTime.Get();
  if (feature.BoughtForGood()) {
    if (slider) slider->SetNormalizedValue(1.0f);
    if (label) label->SetText(Ferrule::Locale::GetText(kInfinite));
    return;
  }
  const std::int32_t stock = StockSeconds();
  std::int32_t seconds = feature.SecondsLeft();
  // An owned feature with no seconds left to count shows a whole stock.
  if (seconds <= 0) seconds = stock;
  if (label) label->SetText(Ferrule::TimerFormat::ShortTime(seconds));
  // A stock of 0 configured would divide by zero; the slider then reads full.
  const float part = stock > 0 ? static_cast<float>(seconds) / static_cast<float>(stock) : 1.0f;
  // Stocks add up, so the part can exceed one: with a stock of 3600, 1800 seconds give 0.5, while
  // 5400 give 1.5 and show as a full slider. The label still tells the whole time.
  if (slider) slider->SetNormalizedValue(std::clamp(part, 0.0f, 1.0f));
}

void UIAutoItemBuyButton::OnButtonClick() {
  if (m_itemOfInterest.type.empty()) return;
  if (HasIt()) {
    const AutoFeature feature{m_itemOfInterest.type, m_itemOfInterest.id};
    // The pause is itself a store item of amount 1, with the feature's pause type and the same id.
    const Ferrule::Item pause(feature.PauseType(), m_itemOfInterest.id, 1);
    if (feature.Paused()) {
      MainGameMode::Remove(pause);
    } else {
      MainGameMode::Add(pause);
    }
  } else {
    UIMain::ToggleAutoItemInfoPopup(true, &m_itemOfInterest);
  }
  // Click can also be called while the button is disabled and hears no item events, so it redraws
  // here directly.
  Refresh();
}

void UIAutoItemBuyButton::OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t /*a_delta*/, bool /*a_newFlag*/) {
  const bool own = a_current.type == m_itemOfInterest.type && a_current.id == m_itemOfInterest.id;
  const bool pause = a_current.type == Type::AUTO_BUY_PAUSE || a_current.type == Type::AUTO_MERGE_PAUSE ||
                     a_current.type == Type::AUTO_FORGE_PAUSE || a_current.type == Type::AUTO_PET_PAUSE;
  // A purchase for good is stored with the feature's type as its id, hence the comparison of an id
  // with a type.
  const bool bought = a_current.type == Type::INAPP && a_current.id == m_itemOfInterest.type;
  if (own || pause || bought) Refresh();
}

}  // namespace game
