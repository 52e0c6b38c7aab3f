#pragma once
// UIShopReward: one reward row of a shop entry: the item's icon and amount and, before the
// player's first purchase, the smaller amount the sale factor turns it into (the price
// before the bonus). The amounts granted never depend on the sale factor.

#include "framework/items/item.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace engine {
class Label;
}

namespace game {

class UIShopReward : public engine::Component {
 public:
  engine::Ref<engine::Label> m_value;
  engine::Ref<engine::Label> m_preValue;

  // Nothing for a null item. The previous value shows only when 0 < a_sale < 1: the amount
  // times the factor, rounded to the nearest whole number (ties to even).
  void Refresh(const Ferrule::Item* a_item, float a_sale);
};

}  // namespace game
