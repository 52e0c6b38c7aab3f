#pragma once
// Config_Stages: the stage chains. Every stage is computed from a generator id ("COMMON",
// or a raid id beginning "RAID_") and its 0-based number; nothing of a stage is stored.
//
// Rules callers rely on:
// - Generation keeps no state: every call builds new data, and two calls for the same id
//   and number differ only in the randomly chosen boss visual.
// - The raid kill rewards grow with the best common stage, which the main game mode reads
//   from its store; it installs that reader with SetBestStageReader (0 without one).

#include <gmpxx.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/bignum/big_num.h"
#include "framework/core/random_source.h"
#include "framework/items/item.h"
#include "framework/utils/curves.h"
#include "game/core/configs/config_reader.h"
#include "game/core/configs/config_stage_visuals.h"

namespace game {

// An item whose amount is a curve of the stage number.
struct ItemFunctionPair {
  Ferrule::Item item;
  Ferrule::QuadraticFunction function;

  // A copy of the item with the curve at a_stage, rounded half to even.
  Ferrule::Item At(std::int32_t a_stage) const;
};

// One generated stage, owned by whoever asked for it.
struct StageData {
  std::string id;
  std::int32_t num = 0;
  std::string envId;
  mpz_class hpPerUnit;
  std::int32_t unitsAmount = 0;
  std::vector<std::string> unitsVisuals;
  mpz_class bossHp;                        // 0 without a boss
  std::optional<std::string> bossVisual;   // none without a boss
  std::vector<Ferrule::BigNum> enemyUnitKillBigReward;
  std::vector<Ferrule::Item> enemyUnitKillReward;
  std::vector<Ferrule::Item> stageCompleteReward;
  std::optional<Ferrule::Item> enterCost;
};

struct StageDataGenerator {
  std::string id;
  Ferrule::QuadraticFunction hpFunction;  // read as trunc(a) × n × int(b^n) + trunc(c)
  Ferrule::QuadraticFunction enemiesAmountFunction;
  std::vector<ItemFunctionPair> enemyKilLReward;
  std::vector<ItemFunctionPair> stageCompleteReward;
  std::int32_t bossCycle = 0;  // boss period and length of an environment block
  std::vector<std::string> environments;
  std::optional<ItemFunctionPair> enterCost;

  // Stage a_number with the visual sets of the configuration root and the installed best
  // stage; none without a root.
  std::optional<StageData> Generate(std::int32_t a_number) const;
  // The same with everything it reads passed in. None without visual sets, for a negative
  // number, and (with a logged error) when the environment list is empty or names a set
  // that the visuals lack.
  std::optional<StageData> Generate(std::int32_t a_number, const Config_StageVisuals* a_visuals, std::int32_t a_bestStage,
                                    Ferrule::RandomSource& a_random) const;

  // trunc(a) × n × int(b^n) + trunc(c); a pure function of its arguments.
  static mpz_class GetStageHPPerUnit(const Ferrule::QuadraticFunction& a_coefficients, std::int32_t a_stageNum);
  // Fills two new lists with what one kill pays (see the kill-reward rules in the source).
  void GetEnemyKillRewards(std::string_view a_stageId, std::int32_t a_stageNum, std::int32_t a_maxStage,
                           std::vector<Ferrule::BigNum>& o_bigReward, std::vector<Ferrule::Item>& o_reward) const;
};

class Config_Stages {
 public:
  std::optional<std::vector<StageDataGenerator>> data;

  // A new index in list order; a repeated id logs "Duplicated entry with id <id>! Skipping..."
  // and the first stays. Without data nothing is built.
  void Build();
  const StageDataGenerator* Find(std::string_view a_id) const;
  // Stage a_stageNum of the generator a_id; none when no generator has the id.
  std::optional<StageData> Get(std::string_view a_id, std::int32_t a_stageNum) const;
  // The generators whose id begins "RAID_", in list order; none without data.
  std::optional<std::vector<const StageDataGenerator*>> GetRaidGenerators() const;

  static void SetBestStageReader(std::function<std::int32_t()> a_reader);
  static std::int32_t BestStage();

  // Reads {"data":[generator,...]}. Refuses: ids other than "COMMON" and "RAID_...",
  // repeated ids, no "COMMON" chain, a boss cycle below 0, an empty environment list, a
  // health curve with a power base of 0 or less or a start below 1, an enemy count that
  // can give no enemy, negative reward or cost curves, a divisor b of 0 in a kill reward
  // that divides by it, a chain whose completion reward does not advance its own stage
  // item, and a raid without an enter cost.
  static Config_Stages Read(const ConfigNode& a_root);

 private:
  std::optional<std::unordered_map<std::string, std::size_t>> m_generatorsTable;
};

}  // namespace game
