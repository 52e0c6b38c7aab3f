/*
 * Compares a kept price with what the player owns and writes the result as text and background.
 * Refresh and the two change events all end in Redraw, which handles plain items and big numbers
 * as two branches over the same mpz_class values. Subscriptions last only while the component is
 * enabled, so a label enabled again shows its old text until the next change or Refresh.
 */
#include "game/economy/cost/ui_check_item_cost.h"

#include "framework/bignum/big_num_statics.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "platform/engine/log/log.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"

namespace game {

void UICheckItemCost::Refresh(const Ferrule::Item& a_costItem, const mpz_class& a_bigCost, std::string_view a_prefix) {
  m_prefix = std::string(a_prefix);
  m_currentCost = a_costItem;
  m_currentBigNumCost = a_bigCost;
  Redraw(MainGameMode::Get(a_costItem.type, a_costItem.id));
}

void UICheckItemCost::OnEnable() { ToggleSubsToChanges(true); }
void UICheckItemCost::OnDisable() { ToggleSubsToChanges(false); }

void UICheckItemCost::ToggleSubsToChanges(bool a_on) {
  if (a_on) {
    GameWideEvents::e_onItemChange.Add(this, &UICheckItemCost::OnItemChangeEvent);
    GameWideEvents::e_onBigNumChange.Add(this, &UICheckItemCost::OnBigNumChangeEvent);
  } else {
    // Each Add above needs its Remove here, or a disabled label would go on redrawing.
    GameWideEvents::e_onBigNumChange.Remove(this, &UICheckItemCost::OnBigNumChangeEvent);
    GameWideEvents::e_onItemChange.Remove(this, &UICheckItemCost::OnItemChangeEvent);
  }
}

bool UICheckItemCost::IsBigNumCost() const {
  return m_currentCost && m_currentCost->type == Constants::Item::Type::BIGNUM;
}

void UICheckItemCost::OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t /*a_delta*/, bool /*a_newFlag*/) {
  if (!m_currentCost || m_currentCost->type.empty() || m_currentCost->id.empty()) return;
  if (a_current.type != m_currentCost->type || a_current.id != m_currentCost->id) return;
  // The event carries the player's current item, so no lookup is needed.
  Redraw(&a_current);
}

void UICheckItemCost::OnBigNumChangeEvent(Ferrule::BigNum& a_current, const Ferrule::BigNum& /*a_delta*/) {
  if (!IsBigNumCost() || a_current.id != m_currentCost->id) return;
  // Null is fine here: the big-number branch of Redraw asks MainGameMode for the amount and does
  // not read the argument.
  Redraw(nullptr);
}

void UICheckItemCost::Redraw(const Ferrule::Item* a_owned) {
  if (!m_currentCost) return;
  const Ferrule::Item& cost = *m_currentCost;
  mpz_class price;
  mpz_class owned;
  if (IsBigNumCost()) {
    price = m_currentBigNumCost;
    owned = MainGameMode::GetBigNumAmount(cost.id);
  } else {
    price = cost.amount;
    if (a_owned) {
      owned = a_owned->amount;
    } else {
      // owned keeps its starting value of 0, so drawing goes on and a price of 0 still passes.
      engine::Log::Error("Item is null! " + cost.ToString(), this);
    }
  }
  // Equality pays: 60 owned meets a price of 60.
  m_affordable = price <= owned;
  if (engine::Image* background = m_background.Get()) {
    const std::size_t state = m_affordable ? 0 : 1;
    if (state < m_backgroundSprites.size()) background->SetSprite(m_backgroundSprites[state]);
  }
  engine::Label* text = m_costText.Get();
  if (!text) return;
  std::string value = m_prefix + "<sprite name=" + cost.type + "_" + cost.id + ">";
  if (m_setCurrentAmount) value += Ferrule::BigNumStatics::ToUIString(owned) + "/";
  value += Ferrule::BigNumStatics::ToUIString(price);
  text->SetText(std::move(value));
}

}  // namespace game
