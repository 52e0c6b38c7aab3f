/*
 * Picks the action a partner detail panel offers and reports clicks on it. Refresh stores the
 * record and callback, hides the buttons, then shows at most one, chosen by level for an owned
 * partner and by rarity otherwise. The buttons share one click handler, so the stored record tells
 * the callback which partner is meant. Listeners are attached in OnEnable and removed in
 * OnDisable.
 */
#include "game/progression/partners/ui/ui_partner_info_buttons.h"

#include <fmt/format.h>

#include "framework/locale/locale.h"
#include "game/core/constants/constants.h"
#include "game/progression/partners/partner_statics.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"

namespace game {
namespace {

namespace SID = Constants::SID;

// The fixed text of the rarity-4 offer button.
constexpr char kOfferPriceSid[] = "SID_PARTNER_GET_OFFER";

void Show(const engine::Ref<engine::Button>& a_button, bool a_on) {
  if (engine::Button* button = a_button.Get()) button->Owner().SetActive(a_on);
}

void SetText(const engine::Ref<engine::Label>& a_label, std::string a_text) {
  if (engine::Label* label = a_label.Get()) label->SetText(std::move(a_text));
}

// The price in the cost label, its amount as the big cost.
void ShowPrice(const engine::Ref<UICheckItemCost>& a_label, const Ferrule::Item& a_price) {
  if (UICheckItemCost* label = a_label.Get()) label->Refresh(a_price, mpz_class(a_price.amount));
}

}  // namespace

void UIPartnerInfoButtons::Refresh(const PartnerData& a_data, Callback a_callback) {
  m_data = a_data;
  m_clickCallback = std::move(a_callback);
  // Hiding everything first means that the early return at the top level, and a rarity without a
  // case below, leave no button on screen.
  for (const auto* button : {&m_upgradeButton, &m_buyButton, &m_inappButton, &m_lockedButton}) Show(*button, false);

  const std::int32_t level = PartnerStatics::Level(&a_data);
  const bool owned = level > 0;
  if (owned) {
    // True one level short of a multiple of kStarLevels, when the next upgrade completes a star.
    // The sum is widened to 64 bits so that adding one to the largest 32-bit level cannot
    // overflow.
    const bool star = (static_cast<std::int64_t>(level) + 1) % PartnerStatics::kStarLevels == 0;
    SetText(m_upgradeButtonText, Ferrule::Locale::GetText(star ? SID::PARTNER_UP_2 : SID::PARTNER_UP));
    if (level >= PartnerStatics::kMaxLevel) return;
    Show(m_upgradeButton, true);
  }
  SetText(m_upChance, fmt::format("{} {}%", Ferrule::Locale::GetText(SID::PARTNER_UP_CHANCE), PartnerStatics::GetUpgradeChance(&a_data)));
  if (owned) {
    ShowPrice(m_upItemCost, PartnerStatics::GetCost(&a_data));
    return;
  }
  // Rarity matters only for a partner that is not owned, as the owned case has returned above.
  switch (a_data.rarity) {
    case 4:
      Show(m_inappButton, true);
      SetText(m_inappCost, Ferrule::Locale::GetText(kOfferPriceSid));
      break;
    case 3:
      Show(m_buyButton, true);
      ShowPrice(m_buyItemCost, PartnerStatics::GetCost(&a_data));
      break;
    case 2:
      Show(m_lockedButton, true);
      break;
    default:
      break;
  }
}

void UIPartnerInfoButtons::OnEnable() { ToggleButtonListeners(true); }
void UIPartnerInfoButtons::OnDisable() { ToggleButtonListeners(false); }

void UIPartnerInfoButtons::ToggleButtonListeners(bool a_on) {
  for (const auto* ref : {&m_upgradeButton, &m_buyButton, &m_inappButton, &m_lockedButton}) {
    engine::Button* button = ref->Get();
    if (!button) continue;
    if (a_on) {
      button->e_onClick.Add(this, &UIPartnerInfoButtons::OnClick);
    } else {
      button->e_onClick.Remove(this, &UIPartnerInfoButtons::OnClick);
    }
  }
}

void UIPartnerInfoButtons::OnClick() {
  // A click before the first Refresh, or with an empty callback, does nothing.
  if (m_data && m_clickCallback) m_clickCallback(*m_data);
}

}  // namespace game
