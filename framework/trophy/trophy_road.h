#pragma once
// TrophyRoad: the player's place on a trophy road: a growing score turned into levels along
// the configured curve, and the levels reached whose rewards are not yet claimed. A plain
// record, stored enciphered under its configuration's key (trophy_json.h gives the form);
// every change of the score and every successful claim stores it.
//
// currentProgress holds x, the score at which the current level began, y, the score, and
// z, the score at which the next level begins. The bounds are whole numbers while the level
// comes from the exact curve, so a score of z may not level up yet when the curve lies a
// little above z there.
//
// Make roads with TrophyRoadStatics::Load or New, or call Init after filling one by hand.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/items/item.h"
#include "framework/trophy/trophy_road_config.h"
#include "framework/utils/int3.h"
#include "platform/engine/events/event.h"

namespace Ferrule {

class TrophyRoad {
 public:
  // (current level, levels gained by the change, current progress, unclaimed levels).
  using OnTrophyRoadProgress =
      engine::Event<std::int32_t, std::int32_t, const Int3&, const std::optional<std::vector<std::int32_t>>&>;

  // Raised after every change of the score, and when a road is loaded, made or initialised,
  // also when nothing changed.
  OnTrophyRoadProgress e_onTrophyRoadProgress;
  std::shared_ptr<const TrophyRoadConfig> myConfig;  // not stored
  std::int32_t currentLevel = 0;
  Int3 currentProgress;
  std::optional<std::vector<std::int32_t>> unclaimedReward;  // ascending, without duplicates

  TrophyRoad() = default;
  // A copy of the level, progress, unclaimed levels and configuration of a_other, or the
  // defaults without one. Listeners are not copied.
  explicit TrophyRoad(const TrophyRoad* a_other);

  // Sets the configuration, then re-reads the score (OnProgressChange).
  void Init(std::shared_ptr<const TrophyRoadConfig> a_config);
  // The score grows by a_delta (saturating at the 32-bit range) or becomes a_newValue;
  // both return the levels gained (OnProgressChange).
  std::int32_t UpdateProgress(std::int32_t a_delta);
  std::int32_t SetProgress(std::int32_t a_newValue);

  // For each unclaimed level in order, a copy of its reward, or an empty item for a level
  // without one.
  std::vector<Item> GetUnclaimedRewards() const;
  // The configured reward itself; null without a configuration or reward.
  const Item* GetRewardItem(std::int32_t a_levelIndex) const;
  // Takes a_levelIndex out of the unclaimed levels and gives a copy of its reward in
  // o_reward; then the road is stored. False, with o_reward empty, when the level is not
  // unclaimed, or when it has no configured reward (the level is taken out all the same,
  // and nothing is stored).
  bool ClaimReward(std::int32_t a_levelIndex, std::optional<Item>& o_reward);
  // Stores the road under its configuration's key; false (logged) without a configuration
  // or key.
  bool Save() const;

  // Re-reads the score: once it has reached z, the level becomes the whole part of where the
  // curve reaches the score (never below 0), each level gained joins the unclaimed ones, and
  // the bounds follow the level. Then the road is stored and the event raised. Returns the
  // levels gained (0 or less when none). Without a configuration it logs an error and
  // changes nothing.
  std::int32_t OnProgressChange();

 private:
  void AddRewardIndex(std::int32_t a_level);
};

}  // namespace Ferrule
