/*
 * Writes the item's text first, then shows or hides the optional previous-value label by the sale
 * factor.
 */
#include "game/economy/shop/ui_shop_reward.h"

#include <string>

#include "framework/utils/float_to_int.h"
#include "game/core/statics/orvane_statics.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/label.h"

namespace game {

void UIShopReward::Refresh(const Ferrule::Item* a_item, float a_sale) {
  if (!a_item) return;
  OrvaneStatics::SetItemText(m_value.Get(), a_item, "", "");
  engine::Label* preValue = m_preValue.Get();
  if (!preValue) return;
  const bool onSale = a_sale > 0.0f && a_sale < 1.0f;
  // Set on both paths, so a row refreshed without a sale hides a value left visible by an earlier
  // one.
  preValue->Owner().SetActive(onSale);
  if (!onSale) return;
  preValue->SetText(std::to_string(Ferrule::RoundToInt32(static_cast<float>(a_item->amount) * a_sale)));
}

}  // namespace game
