/*
 * Starts and stops the squad and spends experience on levels. BeginPlay subscribes to big number
 * changes; each change of XP then runs RefreshPlayerLevelProgress, which compares the stored
 * experience with the level's bound and, above it, clears the experience, adds the level and the
 * point and raises e_onLevelUp. EndPlay unsubscribes before it ends the squad.
 */
#include "game/progression/player/player_controller.h"

#include <limits>

#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/ui/shell/ui_main.h"
#include "platform/engine/core/transform.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

}  // namespace

void PlayerController::BeginPlay() {
  if (IPlayerSquad* squad = Squad()) {
    const engine::SceneObject* start = PlayerStartPosition();
    squad->BeginPlay(start ? start->GetTransform().Position() : GetTransform().Position());
  }
  ToggleSubsToItemChangeEvent(true);
  // An amount of 0 adds no experience. This item is separate from the big number XP that the level
  // check reads.
  MainGameMode::Add(Ferrule::Item(Type::PLAYER, Id::XP, 0, 0), false);
}

void PlayerController::EndPlay() {
  ToggleSubsToItemChangeEvent(false);
  if (IPlayerSquad* squad = Squad()) squad->EndPlay();
}

void PlayerController::ToggleSubsToItemChangeEvent(bool a_on) {
  if (a_on) {
    GameWideEvents::e_onBigNumChange.Add(this, &PlayerController::OnBigNumChangeEvent);
  } else {
    GameWideEvents::e_onBigNumChange.Remove(this, &PlayerController::OnBigNumChangeEvent);
  }
}

void PlayerController::OnBigNumChangeEvent(Ferrule::BigNum& a_current, const Ferrule::BigNum& /*a_delta*/) {
  if (a_current.id == Id::XP) RefreshPlayerLevelProgress();
}

void PlayerController::RefreshPlayerLevelProgress() {
  if (!MainGameMode::Initialized()) return;
  const Ferrule::Item* levelItem = MainGameMode::Get(Type::PLAYER, Id::LEVEL);
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  if (!levelItem || !configs) return;

  // Read before the level is added, so the bound and the announced level both count from the old
  // value.
  const std::int32_t level = levelItem->amount;
  // A copy: removing the stored number through itself would read it while it changes.
  const Ferrule::BigNum experience = MainGameMode::Get(Id::XP);
  const std::int32_t bound = configs->general.GetLevelBounds(level).second;
  // The comparison is strict: with a bound of 38, 38 experience stays and 39 passes. The bound is
  // widened because experience can exceed 32 bits.
  if (!(mpz_class(bound) < experience.amount)) return;

  // Cleared before the level rises, so a check run again by this change finds no experience left
  // to spend.
  MainGameMode::Remove(experience);
  MainGameMode::Add(Ferrule::Item(Type::PLAYER, Id::LEVEL, 1), false);
  MainGameMode::Add(Ferrule::Item(Type::BIGNUM, Id::UPGRADE, 1), false);
  const Ferrule::Item point(Type::BIGNUM, Id::UPGRADE, 1);
  // The point was granted by the Add above; this second item is what the flying icon is made from.
  UIMain::ShowResVFXWorld(&point, GetTransform().Position());
  // The stored level saturates at the top of its range, and so does the one announced.
  const std::int32_t newLevel = level < std::numeric_limits<std::int32_t>::max() ? level + 1 : level;
  // Raised last, so listeners find the experience, level and point already stored.
  e_onLevelUp.Raise(newLevel);
}

}  // namespace game
