#pragma once
// What the automatic features use of the forge and of the pet. The forge controller and the
// pet controller implement these beside their core interfaces; the automatic features find
// them through the main game mode (FController, Pet) and only wait while one is missing.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/items/item.h"

namespace game {

class IAutoForgeTarget {
 public:
  virtual ~IAutoForgeTarget() = default;
  virtual bool IsAutoForgeEnabled() const = 0;
  virtual bool IsAutoDiscardEnabled() const = 0;
  // Whether the store holds the price of one forge.
  virtual bool HasForgeCost() const = 0;
  // Above 0 when the piece is better than the worn one of its kind.
  virtual std::int32_t Compare(const Ferrule::Item& a_piece) const = 0;
  // One forge; does nothing while the forge screen forges itself or a piece waits.
  virtual void AutoForge() = 0;
  // Sells the piece waiting for a decision.
  virtual void SellItem() = 0;
};

class IAutoPetTarget {
 public:
  virtual ~IAutoPetTarget() = default;
  virtual bool IsAutoPetEnabled() const = 0;
  // The ids of the skills that are unlocked and ready, in skill order.
  virtual std::vector<std::string> GetReadyToUseSkills() const = 0;
  virtual void UseSkill(std::string_view a_id) = 0;
};

}  // namespace game
