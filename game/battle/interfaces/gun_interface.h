#pragma once
// What a squad unit calls of the gun it carries. The unit owns its attribute set: it alone
// rebuilds it from the base values and applies every modifier source once, the gun's sources
// included; the gun only gives the base damage of its item and then reads the result.
//
// Rules implementers keep: Refresh loads the gun item and its data but changes no
// attribute; OnAttributesRebuilt is called after every rebuild and derives the cooldown,
// the current damage and the shots' damage from the set, then raises the damage update.

#include <gmpxx.h>

#include <cstdint>
#include <optional>

namespace Ferrule {
struct Item;
}

namespace game {

class Unit_Player;

class IGun {
 public:
  virtual ~IGun() = default;
  // Binds the gun to its unit and squad cell and takes a copy of the cell's gun item (null
  // for an empty cell).
  virtual void Refresh(Unit_Player& a_unit, const Ferrule::Item* a_item, std::int32_t a_cellIndex) = 0;
  // The big damage the gun item gives before any modifier; none while the gun has no data,
  // in which case the unit leaves its big damage as it is.
  virtual std::optional<mpz_class> BaseDamage() const = 0;
  virtual void OnAttributesRebuilt() = 0;
  // The gun's copy of its item, or null.
  virtual const Ferrule::Item* GunItem() const = 0;
};

}  // namespace game
