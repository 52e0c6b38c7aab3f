#include "game/core/testing/first_tutorial_done.h"

#include "framework/items/item_json.h"
#include "framework/items/item_store.h"
#include "framework/persistence/persistence.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/economy/offers/ui_main_offer_popups_controller.h"
#include "game/economy/offers/ui_offer_popup.h"

namespace game::testing {

void StoreFirstTutorialDone() {
  namespace Type = Constants::Item::Type;
  Ferrule::ItemStore store;
  // A stored game is left as it is: a relaunch must find what the last run saved.
  if (Ferrule::Persistence::ReadEncrypted(Constants::SaveKey::MAIN_ITEM_STORE, store) == Ferrule::StoredRead::Loaded) return;
  if (const OrvaneConfigs* configs = OrvaneConfigs::I()) {
    // The same items a new game's store is built from.
    for (const Ferrule::Item& item : configs->general.initialItems) {
      if (item.type == Type::BIGNUM || item.type == Type::EQUIPMENT || item.type == Type::HINT) continue;
      store.Add(item, false);
    }
  }
  store.Add(Ferrule::Item(Type::HINT, "0", 0), false);
  Ferrule::Persistence::SaveEncrypted(Constants::SaveKey::MAIN_ITEM_STORE, store);
}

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
