#pragma once
// UICheckItemCost: the price label of every screen that shows a price. It writes the price
// with its currency's icon (and, when asked, the amount the player owns first), shows the
// affordable or the not-affordable background, and redraws by itself while enabled whenever
// the player's amount of that currency changes.
//
// Rules callers rely on:
// - Refresh keeps a copy of the cost; for a cost in big numbers the item's type is "BIGNUM",
//   its id the number's id, and the big cost is the price (the item's amount is not read).
// - A price of 0 is always affordable, even in a currency the player never held.
// - Nothing is drawn before the first Refresh.

#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/bignum/big_num.h"
#include "framework/items/item.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/render/sprite.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class UICheckItemCost : public engine::Component {
 public:
  // Scene data.
  engine::Ref<engine::Image> m_background;
  std::vector<engine::SpritePtr> m_backgroundSprites;  // 0 affordable, 1 not affordable
  engine::Ref<engine::Label> m_costText;
  bool m_setCurrentAmount = false;  // also write the owned amount, "owned/price"

  // Keeps a copy of the cost, the big cost and the prefix, then redraws.
  void Refresh(const Ferrule::Item& a_costItem, const mpz_class& a_bigCost, std::string_view a_prefix = {});

  // The kept cost, none before the first Refresh.
  const std::optional<Ferrule::Item>& CurrentCost() const { return m_currentCost; }
  const mpz_class& CurrentBigNumCost() const { return m_currentBigNumCost; }
  // Whether the last redraw found the price affordable (true before any).
  bool Affordable() const { return m_affordable; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ToggleSubsToChanges(bool a_on);
  void OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t a_delta, bool a_newFlag);
  void OnBigNumChangeEvent(Ferrule::BigNum& a_current, const Ferrule::BigNum& a_delta);
  // a_owned is the player's item of the cost's type and id, null when the player has none.
  void Redraw(const Ferrule::Item* a_owned);
  bool IsBigNumCost() const;

  std::optional<Ferrule::Item> m_currentCost;
  mpz_class m_currentBigNumCost;
  std::string m_prefix;
  bool m_affordable = true;
};

}  // namespace game
