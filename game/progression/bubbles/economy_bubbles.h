#pragma once
// The notification bubbles of the economy's screens: the next gun is affordable (Axes), a
// boost is not running (Boosts), a forge is affordable (Equipment), the piece waiting at the
// forge beats the one worn (ForgeNewItem), the next forge level is affordable (ForgeUpgrade),
// and a free shop reward waits (Shop). See UINotificationBubble for their life cycle.

#include <cstdint>

#include "game/progression/bubbles/ui_notification_bubble.h"

namespace game {

// SOFT covers the price of the next gun. Refreshed on SOFT changes.
class UINotificationBubble_Axes : public UINotificationBubble {
 public:
  bool GetNotificationState() const override;

 protected:
  void OnBigNumChangeEvent(Ferrule::BigNum& a_current, const Ferrule::BigNum& a_delta) override;
};

// Some non-special boost is not running. Refreshed on BOOST item changes.
class UINotificationBubble_Boosts : public UINotificationBubble {
 public:
  bool GetNotificationState() const override;

 protected:
  void OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t a_delta, bool a_newItem) override;
};

// PARTS covers the forge price. Refreshed on FORGE item and PARTS changes.
class UINotificationBubble_Equipment : public UINotificationBubble {
 public:
  bool GetNotificationState() const override;

 protected:
  void OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t a_delta, bool a_newItem) override;
  void OnBigNumChangeEvent(Ferrule::BigNum& a_current, const Ferrule::BigNum& a_delta) override;
};

// A piece waits at the forge and beats the piece worn of its kind (or none is worn).
// Refreshed on the forge's events only: forged, sold, equipped.
class UINotificationBubble_ForgeNewItem : public UINotificationBubble {
 public:
  bool GetNotificationState() const override;

 protected:
  void ToggleSubsToEvents(bool a_on) override;

 private:
  void OnForgeItemEvent(const Ferrule::Item& a_item);
  void OnSellForgeItemEvent(const Ferrule::BigNum& a_reward);
  void OnForgeEquipItemEvent(const Ferrule::Item& a_current, const Ferrule::Item* a_previous);
};

// HARD covers the price of the next forge level. Refreshed on HARD changes.
class UINotificationBubble_ForgeUpgrade : public UINotificationBubble {
 public:
  bool GetNotificationState() const override;

 protected:
  void OnBigNumChangeEvent(Ferrule::BigNum& a_current, const Ferrule::BigNum& a_delta) override;
};

// A daily free reward or a weekly free entry of the shop waits. Refreshed on changes of
// items whose id is "PARTS"; it does not follow the calendar by itself.
class UINotificationBubble_Shop : public UINotificationBubble {
 public:
  enum class EType : std::int32_t { GENERAL = 0, FREE_TAB = 1, WEEKLY_TAB = 2 };

  // Scene data.
  EType m_type = EType::GENERAL;

  bool GetNotificationState() const override;
  // Whether "SHOP_FREE_daily_free" or "SHOP_FREE_daily_ads" was last claimed before today.
  static bool FreeRewardWaits();
  // Whether some shop entry "weekly_free..." has WEEKLY_REWARD / id at 0 or below.
  static bool WeeklyRewardWaits();

 protected:
  void OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t a_delta, bool a_newItem) override;
};

}  // namespace game
