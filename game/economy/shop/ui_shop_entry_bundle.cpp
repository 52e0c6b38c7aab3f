/*
 * Draws a shop entry around its first reward, whose type and id choose the title picture, the
 * description and the way ownership is shown. BeginPlay sets the title and description, which
 * depend on the entry's data, while Refresh reads the owned amount again and passes it to one of
 * two layouts. Both layouts set the same three objects (days block, cost background, active text),
 * so a switch between them leaves nothing over from the other.
 */
#include "game/economy/shop/ui_shop_entry_bundle.h"

#include <string>

#include "framework/extensions/extension_methods.h"
#include "framework/locale/locale.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/progression/rewards/daily_reward_controller.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;
namespace SID = Constants::SID;

constexpr float kMessageSeconds = 1.2f;

// Writes a_value into every "{0}" of a translated text; a text with other braces stays
// readable instead of failing to format.
std::string FillFirstGap(std::string a_text, const std::string& a_value) {
  // The search goes on after the inserted text, so a value that itself holds "{0}" is not filled
  // again and the loop ends. With "5", "{0} of {0}" becomes "5 of 5".
  for (std::size_t at = a_text.find("{0}"); at != std::string::npos; at = a_text.find("{0}", at + a_value.size())) {
    a_text.replace(at, 3, a_value);
  }
  return a_text;
}

void SetActive(engine::SceneObject* a_object, bool a_on) {
  if (a_object) a_object->SetActive(a_on);
}

}  // namespace

const Ferrule::Item* UIShopEntryBundle::FirstReward() const {
  if (!m_data || m_data->reward.empty()) return nullptr;
  return &m_data->reward.front();
}

void UIShopEntryBundle::BeginPlay(const ShopEntryData* a_data) {
  UIShopEntry::BeginPlay(a_data);
  RefreshTitleTextImage();
  if (const Ferrule::Item* first = FirstReward()) {
    if (engine::Label* description = m_description.Get()) {
      description->SetText(Ferrule::Locale::GetText("SID_" + first->type + "_" + first->id + "_DESC"));
    }
  }
}

void UIShopEntryBundle::BeginPlay(const ShopEntryData& a_entry) {
  // m_data still holds the entry begun before, so equal ids mean its reward rows already stand.
  // For another id the rows are cleared first, because the BeginPlay below would add the new ones
  // beside them.
  if (m_data && m_data->id == a_entry.id) {
    Refresh();
    return;
  }
  if (engine::SceneObject* rows = m_rewardParent.Get()) {
    for (engine::SceneObject* row : rows->Children()) engine::Destroy(row);
  }
  BeginPlay(&a_entry);
}

void UIShopEntryBundle::RefreshTitleTextImage() {
  engine::Image* image = m_titleTextImage.Get();
  if (!image) return;
  const Ferrule::Item* first = FirstReward();
  if (!first) {
    image->Owner().SetActive(false);
    return;
  }
  if (first->type != Type::INAPP) return;
  // An id outside these three, such as AFK, leaves the index at -1, which selects no picture, so
  // the routine returns before it shows the image.
  int index = -1;
  if (first->id == Id::ADS_FREE) index = TITLE_ADS_FREE;
  if (first->id == Id::VIP) index = TITLE_VIP;
  if (first->id == Id::RAID) index = TITLE_RAID;
  engine::SpritePtr sprite = Ferrule::ExtensionMethods::GetSafe(m_titleTextImages, index);
  if (!sprite) return;  // keeps its current picture and visibility
  image->SetSprite(std::move(sprite));
  image->Owner().SetActive(true);
}

void UIShopEntryBundle::Refresh() {
  UIShopEntry::Refresh();
  const Ferrule::Item* first = FirstReward();
  if (!first) return;
  const bool owned = MainGameMode::GetItemAmount(first->type, first->id) > 0;
  if (first->id == Id::ADS_FREE) {
    AdsFreeRefresh(owned);
  } else {
    InAppDurationRefresh(owned, first->id);
  }
}

void UIShopEntryBundle::AdsFreeRefresh(bool a_owned) {
  if (engine::Label* days = m_remainedDaysText.Get()) SetActive(days->Owner().Parent(), false);
  if (engine::Image* background = m_costBackground.Get()) background->Owner().SetActive(!a_owned);
  SetActive(m_activeADSFREEText.Get(), a_owned);
}

void UIShopEntryBundle::InAppDurationRefresh(bool a_owned, std::string_view a_bundleId) {
  if (engine::Label* days = m_remainedDaysText.Get()) {
    SetActive(days->Owner().Parent(), a_owned);
    if (a_owned) {
      days->SetText(FillFirstGap(Ferrule::Locale::GetText(SID::REMAINED_DAYS), std::to_string(RemainedInAppDays(a_bundleId))));
    }
  }
  if (engine::Image* background = m_costBackground.Get()) background->Owner().SetActive(true);
  SetActive(m_activeADSFREEText.Get(), false);
}

void UIShopEntryBundle::OnButtonClick() {
  const Ferrule::Item* first = FirstReward();
  // Ads-free is the one bundle whose ownership blocks the purchase here; an owned timed bundle
  // goes on to the base click and can be bought again.
  if (first && first->id == Id::ADS_FREE && MainGameMode::GetItemAmount(first->type, first->id) > 0) {
    UIMain::ShowMessagePopup(SID::GET_ALL_AD_REWARDS_FOR_FREE, kMessageSeconds);
    return;
  }
  UIShopEntry::OnButtonClick();
}

void UIShopEntryBundle::OnItemChangeEvent(Ferrule::Item& a_item, std::int32_t a_delta, bool a_new) {
  UIShopEntry::OnItemChangeEvent(a_item, a_delta, a_new);
  // A bought bundle arrives as an INAPP item, and this redraw turns the display to its owned state
  // without a new BeginPlay.
  if (a_item.type == Type::INAPP) Refresh();
}

std::int32_t UIShopEntryBundle::RemainedInAppDays(std::string_view a_bundleId) {
  return DailyRewardController::RemainedInAppDays(a_bundleId);
}

}  // namespace game
