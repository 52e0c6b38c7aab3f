#pragma once
// The notification bubbles of the progression's screens: the idle drop can be collected
// (Drops), a mission is complete (Missions), a partner's next step is affordable (Partners),
// the pet's next level is affordable or a pet skill is ready (Pet), a raid can be entered
// (Raid), and an upgrade is affordable (Upgrades). See UINotificationBubble for their life
// cycle.

#include <cstdint>

#include "framework/missions/mission_data.h"
#include "game/progression/bubbles/ui_notification_bubble.h"

namespace game {

// Play has begun and the idle drop can be collected. Refreshed on STAGE item changes and on
// each idle-drop collection.
class UINotificationBubble_Drops : public UINotificationBubble {
 public:
  bool GetNotificationState() const override;

 protected:
  void ToggleSubsToEvents(bool a_on) override;
  void OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t a_delta, bool a_newItem) override;

 private:
  void OnIdleDropEvent(double a_elapsedSeconds);
};

// The missions controller has a completed active mission. Refreshed on mission updates only.
class UINotificationBubble_Missions : public UINotificationBubble {
 public:
  bool GetNotificationState() const override;

 protected:
  void ToggleSubsToEvents(bool a_on) override;

 private:
  void OnMissionUpdateEvent(const Ferrule::MissionData& a_data);
};

// The stores hold the price of some owned partner's next step. Refreshed on changes of the
// big numbers PARTNER_1, PARTNER_2 and PARTNER_3.
class UINotificationBubble_Partners : public UINotificationBubble {
 public:
  bool GetNotificationState() const override;

 protected:
  void OnBigNumChangeEvent(Ferrule::BigNum& a_current, const Ferrule::BigNum& a_delta) override;
};

// PET_UP covers the pet's next level, or a pet skill is ready. Refreshed on PET and
// PET_SKILL_COOLDOWN item changes and on PET_UP changes.
class UINotificationBubble_Pet : public UINotificationBubble {
 public:
  bool GetNotificationState() const override;

 protected:
  void OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t a_delta, bool a_newItem) override;
  void OnBigNumChangeEvent(Ferrule::BigNum& a_current, const Ferrule::BigNum& a_delta) override;
};

// Raids are unlocked and the entry price of some raid's current stage is held. Refreshed on
// changes of STAGE items of a raid and of big numbers whose id begins "KEY".
class UINotificationBubble_Raid : public UINotificationBubble {
 public:
  bool GetNotificationState() const override;

 protected:
  void OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t a_delta, bool a_newItem) override;
  void OnBigNumChangeEvent(Ferrule::BigNum& a_current, const Ferrule::BigNum& a_delta) override;
};

// The price of some upgrade's next level is held. Refreshed on UPGRADE item changes and on
// changes of the upgrade points.
class UINotificationBubble_Upgrades : public UINotificationBubble {
 public:
  bool GetNotificationState() const override;

 protected:
  void OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t a_delta, bool a_newItem) override;
  void OnBigNumChangeEvent(Ferrule::BigNum& a_current, const Ferrule::BigNum& a_delta) override;
};

}  // namespace game
