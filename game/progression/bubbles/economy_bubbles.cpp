/*
 * The bubbles here work out a yes or no from the stores, the configs or the forge each time they
 * are asked, and keep no answer of their own. The event handlers let through the changes they care
 * about, by item type or id, and then call RefreshNotification of the base class. Where the
 * configs or the forge are needed but absent, the answer is false and the badge stays hidden.
 */
#include "game/progression/bubbles/economy_bubbles.h"

#include <optional>
#include <string>
#include <vector>

#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/interfaces/notification_sources.h"
#include "game/core/mode/main_game_mode.h"
#include "game/progression/rewards/local_dates.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

constexpr char kShopFreePrefix[] = "SHOP_FREE_";
constexpr char kDailyFreeId[] = "daily_free";
constexpr char kDailyAdsId[] = "daily_ads";
// Matched as a prefix, so weekly_free1 and weekly_free7 both count.
constexpr char kWeeklyFreePrefix[] = "weekly_free";

}  // namespace

bool UINotificationBubble_Axes::GetNotificationState() const {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  if (!configs) return false;
  // The stored count picks the price: at 3 the fourth gun is priced, 18 SOFT in the tests, so 17
  // hides the badge and 18 shows it.
  const std::int32_t purchases = MainGameMode::GetItemAmount(Type::EQUIPMENT_COUNTER, Id::MERGE_OBJECT);
  const Ferrule::BigNum price = configs->equipment.GetEquipmentCellItemCost(EquipmentData::EType::MERGE_OBJECT, purchases);
  // Just the amount of the price is used; the currency is fixed to SOFT here, whatever id the
  // price carries.
  return MainGameMode::Has(Ferrule::BigNum(Id::SOFT, price.amount));
}

void UINotificationBubble_Axes::OnBigNumChangeEvent(Ferrule::BigNum& a_current, const Ferrule::BigNum& /*a_delta*/) {
  if (a_current.id == Id::SOFT) RefreshNotification();
}

bool UINotificationBubble_Boosts::GetNotificationState() const {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  if (!configs) return false;
  const std::optional<std::vector<Ferrule::Item>> boosts = configs->upgrades.GetBoostItems(false);
  // No list and a list without entries both end in false.
  if (!boosts) return false;
  for (const Ferrule::Item& boost : *boosts) {
    // One boost at zero is enough: with DAMAGE and XP at 60 and SOFT at 0 the answer is true.
    if (MainGameMode::GetItemAmount(boost.type, boost.id) <= 0) return true;
  }
  return false;
}

void UINotificationBubble_Boosts::OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t /*a_delta*/, bool /*a_newItem*/) {
  if (a_current.type == Type::BOOST) RefreshNotification();
}

bool UINotificationBubble_Equipment::GetNotificationState() const {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  if (!configs) return false;
  return MainGameMode::Has(configs->forge.GetForgeCost());
}

void UINotificationBubble_Equipment::OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t /*a_delta*/,
                                                       bool /*a_newItem*/) {
  // The type is tested, not the id, so a change of FORGE / LEVEL gets through as well.
  if (a_current.type == Type::FORGE) RefreshNotification();
}

void UINotificationBubble_Equipment::OnBigNumChangeEvent(Ferrule::BigNum& a_current, const Ferrule::BigNum& /*a_delta*/) {
  if (a_current.id == Id::PARTS) RefreshNotification();
}

bool UINotificationBubble_ForgeNewItem::GetNotificationState() const {
  const MainGameMode* mode = MainGameMode::Live();
  // The mode pointer must be checked before FController is called on it.
  if (!MainGameMode::Initialized() || !mode) return false;
  // A null controller, or one that does not implement IForgeSaleState, gives null here and so a
  // hidden badge.
  const auto* forge = dynamic_cast<const IForgeSaleState*>(mode->FController());
  if (!forge) return false;
  const std::optional<Ferrule::Item> forSale = forge->ItemForSale();
  // The optional is tested first, since an empty one must not be dereferenced. An equal piece
  // compares as 0 and stays hidden.
  return forSale && forge->Compare(*forSale) > 0;
}

// Handlers are removed before they are added, so a repeated call with true still leaves each
// subscribed once. A new event needs both its Remove and its Add line.
void UINotificationBubble_ForgeNewItem::ToggleSubsToEvents(bool a_on) {
  // Only the forge's events: the stores' changes never change what waits at the forge.
  GameWideEvents::e_onForgeItem.Remove(this, &UINotificationBubble_ForgeNewItem::OnForgeItemEvent);
  GameWideEvents::e_onSellForgeItem.Remove(this, &UINotificationBubble_ForgeNewItem::OnSellForgeItemEvent);
  GameWideEvents::e_onForgeEquipItem.Remove(this, &UINotificationBubble_ForgeNewItem::OnForgeEquipItemEvent);
  if (!a_on) return;
  GameWideEvents::e_onForgeItem.Add(this, &UINotificationBubble_ForgeNewItem::OnForgeItemEvent);
  GameWideEvents::e_onSellForgeItem.Add(this, &UINotificationBubble_ForgeNewItem::OnSellForgeItemEvent);
  GameWideEvents::e_onForgeEquipItem.Add(this, &UINotificationBubble_ForgeNewItem::OnForgeEquipItemEvent);
}

// The three handlers ignore their arguments and read the forge again, so the forge must update
// what waits before it raises the event.
void UINotificationBubble_ForgeNewItem::OnForgeItemEvent(const Ferrule::Item& /*a_item*/) { RefreshNotification(); }

void UINotificationBubble_ForgeNewItem::OnSellForgeItemEvent(const Ferrule::BigNum& /*a_reward*/) { RefreshNotification(); }

void UINotificationBubble_ForgeNewItem::OnForgeEquipItemEvent(const Ferrule::Item& /*a_current*/,
                                                              const Ferrule::Item* /*a_previous*/) {
  RefreshNotification();
}

bool UINotificationBubble_ForgeUpgrade::GetNotificationState() const {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  if (!configs) return false;
  return MainGameMode::Has(configs->forge.GetUpgradeCost(MainGameMode::GetItemAmount(Type::FORGE, Id::LEVEL)));
}

void UINotificationBubble_ForgeUpgrade::OnBigNumChangeEvent(Ferrule::BigNum& a_current, const Ferrule::BigNum& /*a_delta*/) {
  if (a_current.id == Id::HARD) RefreshNotification();
}

bool UINotificationBubble_Shop::FreeRewardWaits() {
  for (const char* id : {kDailyFreeId, kDailyAdsId}) {
    // A reward never claimed has no stored date and is due too.
    if (LocalDates::IsDue(LocalDates::Load(std::string(kShopFreePrefix) + id))) return true;
  }
  return false;
}

bool UINotificationBubble_Shop::WeeklyRewardWaits() {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  if (!configs || !configs->shop.data) return false;
  for (const auto& entry : *configs->shop.data) {
    // The null test must come before the id is read; other shop entries are passed over.
    if (!entry || !entry->id.starts_with(kWeeklyFreePrefix)) continue;
    if (MainGameMode::GetItemAmount(Type::WEEKLY_REWARD, entry->id) <= 0) return true;
  }
  return false;
}

bool UINotificationBubble_Shop::GetNotificationState() const {
  switch (m_type) {
    case EType::WEEKLY_TAB:
      return WeeklyRewardWaits();
    case EType::FREE_TAB:
      return FreeRewardWaits();
    case EType::GENERAL:
      return FreeRewardWaits() || WeeklyRewardWaits();
  }
  // Reached when m_type, being scene data, holds a number outside the enum, such as 3.
  return false;
}

void UINotificationBubble_Shop::OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t /*a_delta*/, bool /*a_newItem*/) {
  if (a_current.id == Id::PARTS) RefreshNotification();
}

}  // namespace game
