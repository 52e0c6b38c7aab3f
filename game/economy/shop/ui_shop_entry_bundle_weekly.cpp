/*
 * Runs one day of a chain in which a day opens after the one before it. A click checks the
 * previous day, then this day, and then goes to the bundle's click; the grant adds a WEEKLY_REWARD
 * item under the entry's id, which is the claim both checks read. For a paid offer, m_offerPending
 * carries the click over to the store's report. Refresh applies the same two checks to the
 * display.
 */
#include "game/economy/shop/ui_shop_entry_bundle_weekly.h"

#include <memory>
#include <string>

#include "framework/locale/locale.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/statics/orvane_statics.h"
#include "game/core/ui/shell/ui_main.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/label.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;
namespace SID = Constants::SID;

constexpr float kMessageSeconds = 1.2f;

void SetActive(engine::SceneObject* a_object, bool a_on) {
  if (a_object) a_object->SetActive(a_on);
}

}  // namespace

bool UIShopEntryBundleWeekly::RewardClaimed(const ShopEntryData* a_data) {
  if (!a_data || MainGameMode::GetItemAmount(Type::WEEKLY_REWARD, a_data->id) <= 0) return false;
  // A claim on an ad day holds while no watch is left today. With a cap of 1, a claim and one
  // watch give true; once the watches are cleared, the same claim gives false.
  if (a_data->cost.id != Id::AD_WATCH) return true;
  std::int32_t remained = 0;
  std::string text;
  return OrvaneStatics::GetRemainedWatchCount(a_data->id, remained, text) && remained <= 0;
}

bool UIShopEntryBundleWeekly::PreviousRewardClaimed() {
  if (!m_data || m_data->id.empty()) return false;
  const std::string& id = m_data->id;
  const char last = id.back();
  if (last < '0' || last > '9') return false;
  const int day = last - '0';
  if (day == 1) {
    // This query also changes the display: the first day has no day before it, so its arrow is
    // hidden.
    SetActive(m_arrowObject.Get(), false);
    return true;
  }
  const OrvaneConfigs* configs = OrvaneConfigs::Exist() ? OrvaneConfigs::I() : nullptr;
  if (!configs) return false;
  // Swaps the last digit for that of the day before: "weekly_ad2" looks up "weekly_ad1".
  const std::string previousId = id.substr(0, id.size() - 1) + std::to_string(day - 1);
  const std::shared_ptr<ShopEntryData> previous = configs->shop.Get(previousId, false);
  return RewardClaimed(previous.get());
}

void UIShopEntryBundleWeekly::BeginPlay(const ShopEntryData* a_data) { UIShopEntryBundle::BeginPlay(a_data); }

void UIShopEntryBundleWeekly::OnButtonClick() {
  if (!PreviousRewardClaimed()) {
    UIMain::ShowMessagePopup(SID::CLAIM_ALL_PREVIOUS_REWARDS, kMessageSeconds);
    return;
  }
  if (RewardClaimed(m_data ? &*m_data : nullptr)) {
    UIMain::ShowMessagePopup(SID::REWARD_ALREADY_CLAIMED, kMessageSeconds);
    return;
  }
  if (m_data && m_data->cost.id == Id::REAL) m_offerPending = true;
  UIShopEntryBundle::OnButtonClick();
}

void UIShopEntryBundleWeekly::OnPurchaseResultEvent(const std::string& a_sku, bool a_success) {
  if (!m_data || a_sku != m_data->id) return;
  // The flag is read and cleared before the base runs, so a failed purchase uses it up too and a
  // later report needs a new click.
  const bool mine = m_offerPending;
  m_offerPending = false;
  if (mine) UIShopEntryBundle::OnPurchaseResultEvent(a_sku, a_success);
}

void UIShopEntryBundleWeekly::RewardRoutineUIOnly() {
  if (m_data) MainGameMode::Add(Ferrule::Item(Type::WEEKLY_REWARD, m_data->id, 1));
  UIShopEntryBundle::RewardRoutineUIOnly();
  Refresh();
}

void UIShopEntryBundleWeekly::Refresh() {
  UIShopEntryBundle::Refresh();
  if (!m_data) return;
  std::int32_t remained = 0;
  std::string remainedText;
  if (IsAdCapped(remained, remainedText) && remained > 0) {
    if (engine::Label* cost = m_cost.Get()) {
      // Adds to the text the label holds, so the base Refresh has to write the plain cost first or
      // the count would pile up.
      cost->SetText(cost->Text() + " " + remainedText + " " + Ferrule::Locale::GetText(SID::PACKS) + " ");
    }
  }
  engine::SceneObject* costObject = m_cost ? &m_cost->Owner() : nullptr;
  if (RewardClaimed(&*m_data)) {
    SetActive(m_claimed.Get(), true);
    SetActive(costObject, false);
    SetCostBackground(COST_CLAIMED);
  } else {
    SetActive(m_claimed.Get(), false);
    SetActive(costObject, true);
    if (!PreviousRewardClaimed() && m_data->cost.id != Id::FREE) SetCostBackground(COST_NOT_AVAILABLE);
  }
}

void UIShopEntryBundleWeekly::OnItemChangeEvent(Ferrule::Item& a_item, std::int32_t, bool) {
  if (a_item.type == Type::WEEKLY_REWARD || a_item.type == Type::AD_WATCH) Refresh();
}

}  // namespace game
