#pragma once
// IdleDropController: pays for the real time that passes between two collections, whether
// the game runs or not. From the UTC time of the last collection it computes, on every
// tick, the big numbers a collection would pay now and the stages by which the current
// stage would advance towards the best stage reached; CollectDrop pays them, restarts the
// stage sequence when stages were gained, and saves.
//
// Rules callers rely on:
// - The main game mode calls BeginPlay (after boosts, before the forge) and stops the tick
//   at end play. Before BeginPlay nothing is computed and nothing can be collected.
// - CollectDrop does not test CanCollectReward: the window offers it only when it is true.
// - Rewards never go below zero and the stage reward never takes the current stage past the
//   best stage ("STAGE_MAX"/"COMMON").
// - A last collection that lies in the future (the clock was set back) is moved to now, so
//   the count starts again instead of waiting for the clock to catch up.
// - The collection time and the stores it pays into are committed together.

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/bignum/big_num.h"
#include "framework/items/item.h"
#include "framework/ticking/with_ticking_coroutine.h"
#include "game/core/interfaces/notification_sources.h"
#include "game/core/interfaces/progression_interfaces.h"
#include "platform/engine/clock/date_time.h"

namespace game {

// The drops notification bubble reads CanCollectReward through IIdleDropRewardState.
class IdleDropController : public Ferrule::WithTickingCoroutine, public IIdleDropController, public IIdleDropRewardState {
 public:
  // Configuration. Each entry names a big number by id with its rate in amount: per hour
  // for type "CURRENCY", per tenth of the best stage and second for "BIGNUM", per second for
  // any other type; a positive max caps that reward per collection (before the idle bundle
  // triples it).
  std::vector<Ferrule::Item> m_dropItemsPerSecond;
  // The stage item with the stages gained per hour in amount; a positive max caps the
  // stages of one collection.
  Ferrule::Item m_stagePerSecond{"STAGE", "COMMON", 0, 0};
  double m_minIdleTime = 3600.0;   // seconds before a collection is possible
  double m_maxIdleTime = 28800.0;  // the most seconds a collection counts

  void BeginPlay() override;
  void EndPlay();
  // Pays the current rewards scaled by a_collectCoefficient (1 plain, 2 after the doubling
  // ad), restarts the count and saves.
  void CollectDrop(float a_collectCoefficient);

  const std::vector<Ferrule::BigNum>& GetCurrentDropRewards() const { return m_currentDropRewards; }
  double ElapsedSeconds() const { return m_elapsedSeconds; }
  double MaxIdleTime() const { return m_maxIdleTime; }
  const std::optional<Ferrule::Item>& CurrentStageReward() const { return m_currentStageReward; }
  bool CanCollectReward() const override { return m_playing && m_elapsedSeconds >= m_minIdleTime; }

  // The rate per second of one configured entry at the best stage a_bestStage.
  static float RatePerSecond(const Ferrule::Item& a_entry, std::int32_t a_bestStage);
  // What one entry pays for a_seconds (already limited to the maximum): the rate times the
  // seconds toward zero, capped by a positive max, never below 0, times a_bundleCoef.
  static mpz_class RewardFor(const Ferrule::Item& a_entry, double a_seconds, std::int32_t a_bestStage,
                             std::int32_t a_bundleCoef);

 protected:
  void TickRoutine() override;

 private:
  void RefreshElapsed();
  void RefreshCurrentDropRewards();
  void StoreLastClaimTime();

  bool m_playing = false;
  double m_elapsedSeconds = 0.0;
  std::vector<Ferrule::BigNum> m_currentDropRewards;
  std::optional<Ferrule::Item> m_currentStageReward;
  engine::DateTime m_lastDropClaimTime;
};

}  // namespace game
