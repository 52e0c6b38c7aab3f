#include "game/core/testing/quiet_offer_popups.h"

#include "game/core/mode/main_game_mode.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/economy/offers/ui_main_offer_popups_controller.h"
#include "game/economy/offers/ui_offer_popup.h"

namespace game::testing {

void QuietOfferPopups() {
  if (!UIMain::Exist()) return;
  auto* offers = UIMain::I()->m_offers.As<UIMainOfferPopupsController>();
  if (!offers) return;
  offers->m_enableBeginPlayPopups = false;
  if (MainGameMode::Initialized()) {
    offers->ToggleSubsToEvents(false);
    for (const auto* popup : {&offers->m_afkOffer, &offers->m_weeklyOffer, &offers->m_boxesOffer}) {
      if (UIOfferPopup* open = popup->Get(); open && open->Owner().ActiveSelf()) open->Toggle(false);
    }
    return;
  }
  // The main interface begins the offers (and their subscriptions) before the mode raises
  // its begin-play event, so this runs after them.
  const engine::Ref<UIMainOfferPopupsController> held(offers);
  MainGameMode::e_onBeginPlay.Add(offers, 0, [held] {
    if (UIMainOfferPopupsController* controller = held.Get()) {
      controller->ToggleSubsToEvents(false);
      MainGameMode::e_onBeginPlay.Remove(controller, 0);
    }
  });
}

}  // namespace game::testing
