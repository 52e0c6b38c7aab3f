#pragma once
// Config_General: the general configuration: the initial items of a new game, the player's
// experience curve, the daily rewards, the initial missions, the stages at which features
// unlock, the length of the timed automatic features and the reward lists of the paid
// offers. Field names are the JSON keys, spellings included ("dalyRewards").

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/bignum/big_num.h"
#include "framework/items/item.h"
#include "framework/items/items_list.h"
#include "framework/utils/curves.h"
#include "game/core/configs/config_reader.h"
#include "game/core/configs/orvane_config_missions.h"

namespace game {

class Config_General {
 public:
  std::vector<Ferrule::Item> initialItems;
  Ferrule::QuadraticFunction playerXPLevelsFunction;
  std::vector<Ferrule::Item> dalyRewards;
  std::vector<Ferrule::MissionData> initialMissions;
  std::int32_t boostsUnlockAtStage = 5;
  std::int32_t idleDropUnlockAtStage = 25;
  std::int32_t resetStageUnlockAtStage = 50;
  std::int32_t raidUnlockAtStage = 100;
  std::int32_t partnersUnlockAtStage = 0;  // nothing reads it
  std::int32_t autoBuyMergeDurationInSeconds = 3600;
  // Each list is keyed by its first item, whose type holds a product id; the rest are the
  // rewards. Absent lists are kept as none.
  std::optional<std::vector<std::optional<Ferrule::ItemsList>>> m_inAppPurchasesRewards;

  // (0, the experience curve at a_level + 1 in single precision, rounded half to even and
  // kept inside the 32-bit range).
  std::pair<std::int32_t, std::int32_t> GetLevelBounds(std::int32_t a_level) const;
  // Copies of the rewards of the first list (with at least two items) keyed by a_sku;
  // none for an empty or blank id, without lists, or when no list matches.
  std::optional<std::vector<Ferrule::Item>> GetInAppPurchasesRewards(std::string_view a_sku) const;
  // From stage a_stage: new stage t = max(resetStageUnlockAtStage, a_stage / 2) and reward
  // SPHERE (a_stage − t)² × a_stage in big integers. False below the unlock stage, with the
  // stage unchanged and a reward of 0.
  bool GetResetRewardAndLevel(std::int32_t a_stage, Ferrule::BigNum& o_reward, std::int32_t& o_newStage) const;

  // Reads the fields (the unlock stages and the feature length may be left out); refuses
  // negative unlock stages, a feature length below 1 second, an experience curve that gives
  // a bound below 1 or falls, items with negative amounts, reward lists without a reward,
  // and two lists for one product id.
  static Config_General Read(const ConfigNode& a_root);
};

}  // namespace game
