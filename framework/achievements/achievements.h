#pragma once
// Achievements: the controller of levelled achievements. Progress reported for an
// achievement moves it up through the levels of the table; each level passed earns a reward
// that the player claims later, oldest first. The player's record is stored (enciphered,
// under the save key) after every progress update and every claim made through ClaimReward.
//
// A subclass reacts to level-ups by overriding OnAchievementLevelUpEvent, which the record's
// level-up event reaches between BeginPlay and EndPlay.
//
// Rules: call BeginPlay with a built table first; every operation before it gives nothing.
// A new record is filled only while the configuration root (Configs) exists.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/achievements/achievements_config.h"
#include "framework/achievements/user_achievements_data.h"
#include "framework/items/item.h"
#include "platform/engine/core/component.h"
#include "platform/engine/events/event.h"

namespace Ferrule {

class Achievements : public engine::Component {
 public:
  using Record = UserAchievementsData::Record;

  static constexpr std::string_view kDefaultSaveKey = "Ferrule_Achievements";

  // (the achievement's current record, null for an unknown id; the reported delta) after
  // every progress update and claim.
  engine::Event<const Record&, std::int32_t> e_onAchievementProgress;

  // Reads the stored record, or makes one holding the level-0 entry of every achievement,
  // and listens to its level-ups. A second call replaces the first.
  virtual void BeginPlay(std::shared_ptr<AchievementsConfig> a_config);
  // Stops listening to level-ups; stores nothing.
  virtual void EndPlay();
  // Called once per level-up with the new record and the levels gained; does nothing here.
  virtual void OnAchievementLevelUpEvent(const Record& /*a_data*/, std::int32_t /*a_deltaLevels*/) {}
  // Sets (a_set) or adds to the progress of a_id, stores the record and raises
  // e_onAchievementProgress.
  virtual void UpdateAchievementProgress_Internal(std::string_view a_id, std::int32_t a_delta, bool a_set);

  // The reward the next claim of a_achId gives, or none.
  std::optional<Item> GetCurrentReward(std::string_view a_achId) const;
  // Claims the oldest unclaimed level, then stores and announces the record (an update of 0);
  // none for an empty or unknown id or nothing to claim. The caller grants the item.
  std::optional<Item> ClaimReward(std::string_view a_achId);
  // The same claim without storing or announcing.
  std::optional<Item> ClaimReward_Internal(std::string_view a_id);
  // Unclaimed levels over all achievements.
  int UnclaimedRewardsCount() const { return m_data ? m_data->GetUnclaimedRewardsAmount() : 0; }
  // Stores the record under the save key; false without one.
  bool SaveAchievements() const;

  UserAchievementsData* UserAchData() const { return m_data.get(); }

  // Editor settings: the warnings of record loads and updates, and the save key.
  void SetLogEnable(bool a_on) { m_logEnable = a_on; }
  void SetSaveKey(std::string a_key) { m_saveKey = std::move(a_key); }
  const std::string& SaveKey() const { return m_saveKey; }

 private:
  void ToggleSubsToRecord(bool a_on);

  bool m_logEnable = false;
  std::string m_saveKey = std::string(kDefaultSaveKey);
  std::shared_ptr<AchievementsConfig> m_config;
  std::unique_ptr<UserAchievementsData> m_data;
};

}  // namespace Ferrule
