/*
 * Ties the level table, the player's record and the storage together. An update goes to the record
 * first, which raises its level-up event from inside UpdateProgress, so the hook runs before the
 * record is stored and before e_onAchievementProgress is raised. The level-up subscription belongs
 * to the object m_data points to, so it is removed before that object is replaced and added again
 * after.
 */
#include "framework/achievements/achievements.h"

#include <utility>

#include <fmt/format.h>

#include "framework/achievements/achievements_json.h"
#include "framework/core/configs.h"
#include "framework/persistence/persistence.h"
#include "platform/engine/log/log.h"

namespace Ferrule {

void Achievements::BeginPlay(std::shared_ptr<AchievementsConfig> a_config) {
  ToggleSubsToRecord(false);
  m_config = std::move(a_config);
  auto data = std::make_unique<UserAchievementsData>();
  // An unreadable record is logged and kept aside by Persistence; a new one takes its place.
  if (Persistence::ReadEncrypted(m_saveKey, *data) == StoredRead::Loaded) {
    if (m_logEnable) engine::Log::Warning("ACHIEVEMENTS DATA LOADED!", this);
  } else {
    if (m_logEnable) engine::Log::Warning("NEW ACHIEVEMENTS!", this);
    if (Configs::Exist() && m_config) {
      for (const std::string& id : m_config->GetAllAchievementsIds()) {
        // A copy, because play changes the record while the table's entry must keep its authored
        // values. An achievement without a level 0 entry gets no record.
        if (const std::shared_ptr<AchievementData> first = m_config->Get(id, 0, true)) data->Add(*first);
      }
    }
  }
  m_data = std::move(data);
  ToggleSubsToRecord(true);
}

void Achievements::EndPlay() { ToggleSubsToRecord(false); }

void Achievements::UpdateAchievementProgress_Internal(std::string_view a_id, std::int32_t a_delta, bool a_set) {
  if (!m_data) return;
  m_data->UpdateProgress(m_config.get(), a_id, a_delta, a_set);
  SaveAchievements();
  e_onAchievementProgress.Raise(m_data->Get(a_id), a_delta);
  if (m_logEnable) engine::Log::Warning(fmt::format("Update Achievement: {} {} {}", a_id, a_delta, a_set ? "True" : "False"), this);
}

std::optional<Item> Achievements::GetCurrentReward(std::string_view a_achId) const {
  const Record record = m_data ? m_data->Get(a_achId) : nullptr;
  return record ? record->GetCurrentReward(m_config.get()) : std::nullopt;
}

std::optional<Item> Achievements::ClaimReward(std::string_view a_achId) {
  if (a_achId.empty() || !m_data) return std::nullopt;
  std::optional<Item> reward = m_data->ClaimReward(m_config.get(), a_achId);
  // Runs even when nothing was claimed: a known record still gets a new update time, and an
  // unknown id logs the error of UpdateProgress.
  UpdateAchievementProgress_Internal(a_achId, 0, false);
  return reward;
}

std::optional<Item> Achievements::ClaimReward_Internal(std::string_view a_id) {
  return m_data ? m_data->ClaimReward(m_config.get(), a_id) : std::nullopt;
}

bool Achievements::SaveAchievements() const {
  return m_data && Persistence::SaveEncrypted(m_saveKey, *m_data);
}

void Achievements::ToggleSubsToRecord(bool a_on) {
  if (!m_data) return;
  if (a_on) {
    m_data->EventOnAchievementLevelUp.Add(this, &Achievements::OnAchievementLevelUpEvent);
  } else {
    m_data->EventOnAchievementLevelUp.Remove(this, &Achievements::OnAchievementLevelUpEvent);
  }
}

}  // namespace Ferrule
