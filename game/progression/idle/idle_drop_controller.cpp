/*
 * Turns the UTC time since the last collection into payable amounts and pays them out on request.
 * BeginPlay restores the stored time, each tick measures the elapsed seconds and then recomputes
 * the rewards from them, and CollectDrop pays what the latest refresh left in the members.
 * RefreshElapsed therefore has to run before RefreshCurrentDropRewards, and both matter only while
 * m_playing is set.
 */
#include "game/progression/idle/idle_drop_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "framework/audio/audio.h"
#include "framework/persistence/persistence.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "platform/engine/clock/date_text.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

constexpr double kSecondsPerHour = 3600.0;

// a_value toward zero inside the 32-bit range; not-a-number gives 0.
std::int32_t TruncateToInt32(double a_value) {
  // Tested first because every comparison with not-a-number is false, so it would pass both range
  // checks and reach the cast.
  if (std::isnan(a_value)) return 0;
  const double truncated = std::trunc(a_value);
  // Converting an out-of-range double to an integer is undefined in C++, so the limits are
  // returned before the cast. 31.5 gives 31, -2.7 gives -2 and 1e12 gives the largest 32-bit
  // value.
  if (truncated <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
  if (truncated >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(truncated);
}

// The stored time of the last collection, or the empty date when none is stored or the
// stored text is not a date (kept aside and logged, then treated as a first run).
engine::DateTime ReadLastClaimTime() {
  const std::string text = Ferrule::Persistence::GetEncrypted<std::string>(Constants::SaveKey::IDLE_DROP_LAST_REWARD_TIME);
  if (text.empty()) return engine::DateTime();
  const std::optional<engine::DateTime> parsed = engine::ParseIsoText(text);
  if (!parsed) {
    Ferrule::Persistence::KeepUnreadable(Constants::SaveKey::IDLE_DROP_LAST_REWARD_TIME, text, "not a date-time");
    return engine::DateTime();
  }
  // A local time is shifted to UTC; any other kind keeps its digits and is only marked as UTC.
  return parsed->Kind() == engine::DateKind::Local ? parsed->ToUniversalTime() : parsed->WithKind(engine::DateKind::Utc);
}

}  // namespace

float IdleDropController::RatePerSecond(const Ferrule::Item& a_entry, std::int32_t a_bestStage) {
  const auto amount = static_cast<float>(a_entry.amount);
  if (a_entry.type == Type::CURRENCY) return amount / static_cast<float>(kSecondsPerHour);
  // At best stage 55 an amount of 2 gives 5.5 * 2 = 11 per second; at best stage 0 it gives
  // nothing.
  if (a_entry.type == Type::BIGNUM) return (static_cast<float>(a_bestStage) / 10.0f) * amount;
  return amount;
}

mpz_class IdleDropController::RewardFor(const Ferrule::Item& a_entry, double a_seconds, std::int32_t a_bestStage,
                                        std::int32_t a_bundleCoef) {
  const float rate = RatePerSecond(a_entry, a_bestStage);
  std::int32_t value = TruncateToInt32(a_seconds * static_cast<double>(rate));
  // The cap applies before the bundle: 28800 seconds at 1 per second are cut to a max of 500, and
  // a coefficient of 3 then pays 1500. A max of 0 means no cap.
  if (a_entry.max > 0 && value > a_entry.max) value = a_entry.max;
  value = std::max<std::int32_t>(value, 0);
  // Multiplied as a big integer, so tripling a value at the 32-bit limit does not overflow.
  return mpz_class(value) * a_bundleCoef;
}

void IdleDropController::BeginPlay() {
  m_lastDropClaimTime = ReadLastClaimTime();
  if (m_lastDropClaimTime == engine::DateTime()) {
    // A first run: the first collection is possible at once. Only now is stored, so a
    // restart before that collection counts from now, without the head start.
    const engine::DateTime now = engine::DateTime::UtcNow();
    Ferrule::Persistence::SaveEncrypted(Constants::SaveKey::IDLE_DROP_LAST_REWARD_TIME, engine::ToIsoText(now));
    m_lastDropClaimTime = now.AddSeconds(-m_minIdleTime);
  }
  m_playing = true;
  RefreshElapsed();
  // Copies the configured item for its type and id, then clears the amount, which is a rate there
  // and a gain here. It must be set before the refresh below, which skips the stages while it is
  // empty.
  m_currentStageReward = m_stagePerSecond;
  m_currentStageReward->amount = 0;
  ToggleTickCoroutine(true);
  RefreshCurrentDropRewards();
}

void IdleDropController::EndPlay() {
  ToggleTickCoroutine(false);
  m_playing = false;
}

void IdleDropController::TickRoutine() {
  if (!m_playing) return;
  RefreshElapsed();
  RefreshCurrentDropRewards();
}

void IdleDropController::RefreshElapsed() {
  const engine::DateTime now = engine::DateTime::UtcNow();
  // Keeps the elapsed time from going negative. The moved time is stored at once, so a restart
  // also counts from it.
  if (m_lastDropClaimTime > now) {
    m_lastDropClaimTime = now;
    StoreLastClaimTime();
  }
  m_elapsedSeconds = (now - m_lastDropClaimTime).TotalSeconds();
}

void IdleDropController::StoreLastClaimTime() {
  Ferrule::Persistence::SaveEncrypted(Constants::SaveKey::IDLE_DROP_LAST_REWARD_TIME, engine::ToIsoText(m_lastDropClaimTime));
}

void IdleDropController::RefreshCurrentDropRewards() {
  // The entries are created once, in configuration order, because the loop below pairs rewards
  // with rates by index.
  if (m_currentDropRewards.empty()) {
    for (const Ferrule::Item& entry : m_dropItemsPerSecond) m_currentDropRewards.emplace_back(entry.id, mpz_class(0));
  }
  const std::int32_t bestStage = MainGameMode::GetItemAmount(Type::STAGE_MAX, Id::COMMON);
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp
  // requires. With the default maximum, 36000 elapsed seconds count as 28800, while
  // m_elapsedSeconds itself stays unlimited.
  const double seconds = std::clamp(m_elapsedSeconds, 0.0, std::max(m_maxIdleTime, 0.0));
  const std::int32_t bundleCoef = MainGameMode::GetItemAmount(Type::INAPP, Id::AFK) > 0 ? 3 : 1;
  // The configuration is public and may change length after the rewards were created; the shorter
  // length bounds both.
  const std::size_t count = std::min(m_currentDropRewards.size(), m_dropItemsPerSecond.size());
  for (std::size_t i = 0; i < count; ++i) {
    m_currentDropRewards[i].amount = RewardFor(m_dropItemsPerSecond[i], seconds, bestStage, bundleCoef);
  }

  if (!m_currentStageReward) return;
  const float stagesPerSecond = static_cast<float>(m_stagePerSecond.amount) / static_cast<float>(kSecondsPerHour);
  std::int32_t stages = std::max<std::int32_t>(TruncateToInt32(seconds * static_cast<double>(stagesPerSecond)), 0);
  if (m_stagePerSecond.max > 0) stages = std::min(stages, m_stagePerSecond.max);
  // Subtracted in 64 bits to avoid overflow. With best stage 60 and current stage 50, 80 stages
  // earned by time become 10; a current stage above the best gives 0. The bundle does not multiply
  // stages.
  const std::int64_t gap = std::max<std::int64_t>(
      0, static_cast<std::int64_t>(bestStage) - MainGameMode::GetItemAmount(Type::STAGE, Id::COMMON));
  m_currentStageReward->amount = static_cast<std::int32_t>(std::min<std::int64_t>(stages, gap));
}

void IdleDropController::CollectDrop(float a_collectCoefficient) {
  if (!m_playing) return;
  // The new collection time and the stores it pays into reach the disk together, so a
  // crash cannot keep the one without the other.
  const Ferrule::Persistence::SaveBatch batch;
  m_lastDropClaimTime = engine::DateTime::UtcNow();
  StoreLastClaimTime();
  // Kept for the event, since the member is cleared before listeners run.
  const double elapsed = m_elapsedSeconds;
  m_elapsedSeconds = 0.0;

  // Paid from a copy, so the loop does not depend on the member while Add runs; the coefficient
  // changes only the loop's own value.
  const std::vector<Ferrule::BigNum> rewards = m_currentDropRewards;
  for (Ferrule::BigNum reward : rewards) {
    reward.ApplyCoef(a_collectCoefficient);
    MainGameMode::Add(reward, false);
  }
  if (m_currentStageReward && m_currentStageReward->amount > 0) {
    // The stage is added first, so the amount read below is the new stage and the reset starts
    // there. The collect coefficient is not applied to it.
    MainGameMode::Add(*m_currentStageReward, false);
    const MainGameMode* mode = MainGameMode::Live();
    IStageController* stages = mode ? mode->SController() : nullptr;
    const OrvaneConfigs* configs = OrvaneConfigs::I();
    if (stages && configs) {
      const std::int32_t current = MainGameMode::GetItemAmount(Type::STAGE, Id::COMMON);
      if (const std::optional<StageData> data = configs->stages.Get(Id::COMMON, current)) stages->ResetStage(*data);
    }
  }
  // With the elapsed time at 0 this clears the rewards, so listeners of the event below already
  // see the state after the collection.
  RefreshCurrentDropRewards();
  Ferrule::Audio::PlaySound(Constants::Sounds::CURRENCY_ADD, -1, Ferrule::Audio::ESFXType::UI);
  e_onIdleDropCollect.Raise(elapsed);
  // Still inside the batch, which lives until the method returns.
  MainGameMode::Save();
}

}  // namespace game
