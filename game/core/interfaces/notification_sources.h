#pragma once
// What the notification bubbles read of controllers beyond the interfaces the main game
// mode holds them by: the forge's piece for sale, whether the idle drop can be collected,
// and a partner's next price. A controller offers these by also deriving from the interface;
// the bubbles find it by a cast of the controller the main game mode holds, so a controller
// that does not derive from it simply reads as absent.
//
// Rules implementers keep: the operations only read; they change nothing and raise nothing.

#include <cstdint>
#include <optional>

#include "framework/items/item.h"

namespace game {

struct PartnerData;

// Also implemented by the forge controller (IForgeController).
class IForgeSaleState {
 public:
  virtual ~IForgeSaleState() = default;
  // A copy of the piece waiting for the player to equip or sell it, or none.
  virtual std::optional<Ferrule::Item> ItemForSale() const = 0;
  // 1 when a_item is above the piece worn in EQUIP cell 0 of its kind (or none is worn), 0
  // when equal or when its id names no kind, -1 when below. Only levels count.
  virtual std::int32_t Compare(const Ferrule::Item& a_item) const = 0;
};

// Also implemented by the idle-drop controller (IIdleDropController).
class IIdleDropRewardState {
 public:
  virtual ~IIdleDropRewardState() = default;
  // Whether enough time has passed since the last collection.
  virtual bool CanCollectReward() const = 0;
};

// Also implemented by the partners controller (IPartnersController).
class IPartnerCosts {
 public:
  virtual ~IPartnerCosts() = default;
  // The price of the partner's next step (buying it, or its next level).
  virtual Ferrule::Item GetCost(const PartnerData* a_data) const = 0;
};

}  // namespace game
