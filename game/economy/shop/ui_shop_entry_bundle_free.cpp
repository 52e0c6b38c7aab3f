/*
 * Lets an entry be claimed once per local day, with the stored claim date deciding its state. The
 * click, the cost display and the start on enable ask IsRewardClaimed, which looks the date up
 * under the entry's key. A grant saves the date and redraws, which starts the countdown; when that
 * reaches midnight it redraws again and the cost returns.
 */
#include "game/economy/shop/ui_shop_entry_bundle_free.h"

#include "framework/utils/timer_format.h"
#include "game/core/constants/constants.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/economy/shop/shop_free_dates.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/label.h"

namespace game {
namespace {

constexpr float kMessageSeconds = 1.2f;
constexpr float kTickSeconds = 1.0f;

}  // namespace

std::string UIShopEntryBundleFree::GetSaveKey() const { return ShopFreeDates::Key(m_data ? &m_data->id : nullptr); }

bool UIShopEntryBundleFree::IsRewardClaimed() const { return ShopFreeDates::IsClaimed(GetSaveKey()); }

void UIShopEntryBundleFree::BeginPlay(const ShopEntryData* a_data) {
  UIShopEntryBundle::BeginPlay(a_data);
  Refresh();
}

void UIShopEntryBundleFree::OnEnableRoutine() {
  UIShopEntryBundle::OnEnableRoutine();
  // A Refresh made while the entry was inactive could not start the countdown, and disabling stops
  // it, so enabling has to start it here.
  if (IsRewardClaimed()) ToggleTimerCoroutine(true);
}

void UIShopEntryBundleFree::OnDisableRoutine() {
  UIShopEntryBundle::OnDisableRoutine();
  ToggleTimerCoroutine(false);
}

void UIShopEntryBundleFree::OnButtonClick() {
  if (IsRewardClaimed()) {
    UIMain::ShowMessagePopup(Constants::SID::WILL_BE_AVAILABLE_TOMORROW, kMessageSeconds);
    return;
  }
  UIShopEntryBundle::OnButtonClick();
}

void UIShopEntryBundleFree::RewardRoutineUIOnly() {
  // The date is saved before Refresh runs, otherwise Refresh would still find the entry unclaimed
  // and leave the cost on show.
  ShopFreeDates::Save(GetSaveKey(), engine::DateTime::Now());
  UIShopEntryBundle::RewardRoutineUIOnly();
  Refresh();
}

void UIShopEntryBundleFree::Refresh() {
  UIShopEntryBundle::Refresh();
  const bool claimed = IsRewardClaimed();
  engine::Label* timer = m_timer.Get();
  engine::Label* cost = m_cost.Get();
  if (claimed) {
    ToggleTimerCoroutine(false);
    ToggleTimerCoroutine(true);
    if (timer) timer->Owner().SetActive(true);
    if (cost) cost->Owner().SetActive(false);
    SetCostBackground(COST_NOT_AVAILABLE);
  } else {
    ToggleTimerCoroutine(false);
    if (timer) timer->Owner().SetActive(false);
    if (cost) cost->Owner().SetActive(true);
  }
}

void UIShopEntryBundleFree::ToggleTimerCoroutine(bool a_on) {
  StopRoutine(m_timerCoroutine);
  m_timerCoroutine = {};
  if (a_on && CanRunRoutines()) m_timerCoroutine = StartRoutine(TimerRoutine());
}

engine::Routine UIShopEntryBundleFree::TimerRoutine() {
  // The target is fixed once, before the loop. Taken again after midnight it would lie a day
  // ahead, and the time left would not fall to zero.
  const engine::DateTime target = engine::DateTime::Today().AddDays(1);
  while (true) {
    const double left = (target - engine::DateTime::Now()).TotalSeconds();
    if (!CanRunRoutines() || left <= 0.0) break;
    if (engine::Label* timer = m_timer.Get()) timer->SetText(Ferrule::TimerFormat::LongTime(left));
    co_await engine::WaitForSeconds(kTickSeconds);
  }
  // Midnight has come (or the entry went away): claimable again. Refresh restarts nothing
  // then, since the claim date is yesterday's.
  m_timerCoroutine = {};
  Refresh();
}

}  // namespace game
