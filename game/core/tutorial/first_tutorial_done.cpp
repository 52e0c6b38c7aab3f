#include "game/core/tutorial/first_tutorial_done.h"

#include "framework/items/item_json.h"
#include "framework/items/item_store.h"
#include "framework/persistence/persistence.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"

namespace game {

void StoreFirstTutorialDone() {
  namespace Type = Constants::Item::Type;
  // A stored game is left as it is: a relaunch must find what the last run saved, and a
  // damaged record must reach the game's own read, which names it and keeps it aside.
  if (Ferrule::Persistence::IsStored(Constants::SaveKey::MAIN_ITEM_STORE)) return;
  Ferrule::ItemStore store;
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

}  // namespace game
