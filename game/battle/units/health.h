#pragma once
// Health and DeltaHealth: the one way damage enters a unit. Whatever hits (a projectile, an
// explosion) carries a DeltaHealth with a negative big change; the struck unit's Health
// applies it to its attribute set as a big HEALTH ADD. Health also applies it by itself when
// a trigger collider of an enemy team enters the unit.

#include <gmpxx.h>

#include "framework/attributes/attribute_set.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/physics/trigger_listener.h"

namespace game {

class DeltaHealth : public engine::Component {
 public:
  mpz_class delta;  // negative for damage
};

class Health : public engine::Component, public engine::TriggerListener {
 public:
  engine::Ref<Ferrule::AttributeSet> m_attributes;

  // Nothing for a missing DeltaHealth or set.
  void ApplyDeltaHealth(const DeltaHealth* a_deltaHealth);

 protected:
  void OnTriggerEnter2D(engine::Collider2D& a_other) override;
};

}  // namespace game
