/*
 * Turns hint items into hint objects by two routes that meet in SpawnHint: a single pass over the
 * store when play begins, and the item change event afterwards. OnCreate either makes that pass at
 * once, when the game mode is already initialized, or waits for its begin-play event. SpawnHint
 * does the filtering, so both routes may hand it items with nothing left.
 */
#include "game/core/tutorial/hints_spawner.h"

#include <string>

#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/scene_object.h"

namespace game {

void HintsSpawner::OnCreate() {
  if (MainGameMode::Initialized()) {
    BeginPlay();
  } else {
    GameWideEvents::e_onMainGameModeBeginPlay.Add(this, &HintsSpawner::OnMainGameModeBeginPlayEvent);
  }
  GameWideEvents::e_onItemChange.Add(this, &HintsSpawner::OnItemChangeEvent);
}

void HintsSpawner::OnDestroy() {
  GameWideEvents::e_onMainGameModeBeginPlay.Remove(this, &HintsSpawner::OnMainGameModeBeginPlayEvent);
  GameWideEvents::e_onItemChange.Remove(this, &HintsSpawner::OnItemChangeEvent);
}

void HintsSpawner::OnMainGameModeBeginPlayEvent() {
  // Unsubscribes first, so that another begin-play event does not spawn the whole store again.
  GameWideEvents::e_onMainGameModeBeginPlay.Remove(this, &HintsSpawner::OnMainGameModeBeginPlayEvent);
  BeginPlay();
}

void HintsSpawner::BeginPlay() {
  const Ferrule::ItemStore::IdMap* hints = MainGameMode::GetItemOfType(Constants::Item::Type::HINT);
  if (!hints) return;
  // Copies first: spawning must not depend on the store's map staying put.
  std::vector<Ferrule::Item> items;
  // Entries may hold a null item, which is skipped.
  for (const auto& entry : *hints) if (entry.second) items.push_back(*entry.second);
  for (const Ferrule::Item& item : items) SpawnHint(item);
}

void HintsSpawner::OnItemChangeEvent(Ferrule::Item& a_item, std::int32_t /*a_delta*/, bool /*a_newItem*/) {
  // The delta is not looked at: a reported fall that leaves a positive amount spawns as well.
  if (a_item.type == Constants::Item::Type::HINT) SpawnHint(a_item);
}

void HintsSpawner::SpawnHint(const Ferrule::Item& a_item) {
  if (a_item.type != Constants::Item::Type::HINT || a_item.amount <= 0) return;
  const std::string address = std::string(Constants::Path::HINTS_FOLDER) + "Hints_" + a_item.id;
  // Id "7" loads "Hints_7" from the hints folder. The token ties the pending load to the spawner's
  // object, which is also the parent.
  engine::Templates::InstantiateAsync(address, &Owner(), std::nullopt,
                                      engine::CancellationToken::ForLifetimeOf(&Owner()));
}

}  // namespace game
