#pragma once
// What the game core uses of the progression: the controllers that the main game mode
// begins and ends, and the events the hub relays. The progression's components implement
// these interfaces; the core reaches them through the main game mode.
//
// Rules implementers keep:
// - The missions controller is also a Ferrule::MissionsController: the core ends it through
//   that base's EndPlay and relays that base's two events.
// - The idle-drop controller is also a Ferrule::WithTickingCoroutine: the core stops its
//   ticking through that base at end play.

#include <cstdint>
#include <string_view>

#include "platform/engine/events/event.h"

namespace game {

class IPlayerSquad;

// The squad root and the player's experience.
class IPlayerController {
 public:
  virtual ~IPlayerController() = default;
  // With the new level, after a level-up.
  engine::Event<std::int32_t> e_onLevelUp;

  // Places the squad, subscribes to item changes and adds ("PLAYER", "XP", 0).
  virtual void BeginPlay() = 0;
  virtual void EndPlay() = 0;
  // The player's squad, or null.
  virtual IPlayerSquad* Squad() const = 0;
};

// The game's missions controller (also a Ferrule::MissionsController).
class IOrvaneMissionsController {
 public:
  virtual ~IOrvaneMissionsController() = default;
  // Begins the framework missions with the game's table, key and counts.
  virtual void BeginPlay() = 0;
};

// The idle drop (also a Ferrule::WithTickingCoroutine).
class IIdleDropController {
 public:
  virtual ~IIdleDropController() = default;
  // With the seconds accrued since the previous collection, after its rewards were added.
  engine::Event<double> e_onIdleDropCollect;

  virtual void BeginPlay() = 0;
};

class ILeaderboardController {
 public:
  virtual ~ILeaderboardController() = default;
  virtual void BeginPlay() = 0;
  virtual void EndPlay() = 0;
};

class IPetController {
 public:
  virtual ~IPetController() = default;
  virtual void BeginPlay() = 0;
  // The pet's item-change subscription.
  virtual void ToggleSubsToEvents(bool a_on) = 0;
};

class IPartnersController {
 public:
  virtual ~IPartnersController() = default;
  // Tops the stored level of each initial partner up to its configured one.
  virtual void ValidateInitialPartnersExistence() = 0;
};

// Daily rewards and the 30-day bundle timers.
class IDailyRewardController {
 public:
  virtual ~IDailyRewardController() = default;
  virtual void BeginPlay() = 0;
  virtual void EndPlay() = 0;
  // Extends the end date of the bundle of that id by 30 days (nothing for "" or "ADS_FREE").
  virtual void UpdateInAppTimer(std::string_view a_inAppItemId) = 0;
};

class IWeeklyRewardController {
 public:
  virtual ~IWeeklyRewardController() = default;
  virtual void BeginPlay() = 0;
  virtual void EndPlay() = 0;
};

}  // namespace game
