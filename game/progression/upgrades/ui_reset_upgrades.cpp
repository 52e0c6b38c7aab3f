/*
 * Prices the player's upgrade levels, takes them away on a click and pays their cost back, at most
 * once per local day. Redraw is the single place that brings the button, the two panels, the
 * countdown and the reward label in line with the stored date and levels; enabling, a click and
 * changes of upgrade items all lead to it. The price shown and the refund paid walk the same table
 * rows with the same exclusions, so a change to one walk has to be made in the other.
 */
#include "game/progression/upgrades/ui_reset_upgrades.h"

#include <algorithm>
#include <optional>
#include <string>

#include "framework/bignum/big_num_statics.h"
#include "framework/utils/timer_format.h"
#include "game/core/analytics/analytics_controller.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/progression/rewards/local_dates.h"
#include "platform/engine/clock/date_time.h"
#include "platform/engine/ui/ui_rect.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;
namespace SaveKey = Constants::SaveKey;

constexpr float kCountdownStepSeconds = 1.0f;

// The screen point (pixels from the lower-left corner) at the centre of the object.
engine::Vec3 ScreenCentre(const engine::SceneObject& a_object) {
  if (const engine::UiRect* rect = a_object.GetComponent<engine::UiRect>()) {
    // Corners 0 and 2 are taken as diagonal opposites, so their midpoint is the centre: (100, 40)
    // and (300, 80) give (200, 60).
    const engine::Quad corners = rect->WorldCorners();
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f, 0.0f};
  }
  return a_object.GetTransform().Position();
}

}  // namespace

bool UIResetUpgrades::KeptByReset(std::string_view a_id) { return a_id == Id::EQUIPMENT_LEVEL || a_id == Id::MERGE_OBJECT_LEVEL; }

// The day's reset is judged from the stored date each time, so the answer survives a restart and
// holds no state in the block.
bool UIResetUpgrades::IsResetTimerElapsed() { return LocalDates::IsDue(LocalDates::Load(SaveKey::RESET_UPGRADES_TIMER)); }

std::optional<Ferrule::Item> UIResetUpgrades::GetSpentCurrencyAmount(const Ferrule::Item* a_upgradeItem) {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  if (!a_upgradeItem || !configs) return std::nullopt;
  return configs->upgrades.GetTotalCostForUpgradingToTheLevel(*a_upgradeItem);
}

Ferrule::Item UIResetUpgrades::GetReturnCost() {
  // Summed in 64 bits, since several costs that each fit an item amount can together exceed 32
  // bits; the sum is brought back into range once, at the end.
  std::int64_t total = 0;
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  const std::optional<std::vector<Ferrule::Item>> upgrades = configs ? configs->upgrades.GetByType(Type::UPGRADE) : std::nullopt;
  if (upgrades) {
    // The walk goes over the configured rows, not over the store, so a stored upgrade without a
    // table row adds nothing.
    for (const Ferrule::Item& upgrade : *upgrades) {
      if (KeptByReset(upgrade.id)) continue;
      const Ferrule::Item* stored = MainGameMode::Get(upgrade.type, upgrade.id);
      if (!stored) continue;
      if (const std::optional<Ferrule::Item> spent = GetSpentCurrencyAmount(stored)) total += spent->amount;
    }
  }
  const std::int32_t amount = Ferrule::SaturateItemAmount(total, [] { return std::string("the upgrade refund"); });
  return Ferrule::Item(Type::BIGNUM, Id::UPGRADE, amount, 0);
}

void UIResetUpgrades::OnEnable() {
  if (engine::Button* button = m_resetUpgradesButton.Get()) button->e_onClick.Add(this, &UIResetUpgrades::OnResetClick);
  ToggleSubsToEvents(true);
  Redraw();
}

void UIResetUpgrades::OnDisable() {
  if (engine::Button* button = m_resetUpgradesButton.Get()) button->e_onClick.Remove(this, &UIResetUpgrades::OnResetClick);
  ToggleSubsToEvents(false);
  // The countdown routine ends with the block.
  m_timerCoroutine.Reset();
}

void UIResetUpgrades::ToggleSubsToEvents(bool a_on) {
  // Removing before adding keeps a single subscription however often this is called with true.
  GameWideEvents::e_onItemChange.Remove(this, &UIResetUpgrades::OnItemChangeEvent);
  if (a_on) GameWideEvents::e_onItemChange.Add(this, &UIResetUpgrades::OnItemChangeEvent);
}

void UIResetUpgrades::OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t /*a_delta*/, bool /*a_newItem*/) {
  // Other item types do not enter the refund, so their changes need no redraw.
  if (a_current.type == Type::UPGRADE) Redraw();
}

void UIResetUpgrades::Redraw() {
  const bool available = IsResetTimerElapsed();
  if (engine::Button* button = m_resetUpgradesButton.Get()) {
    if (auto* image = button->Owner().GetComponent<engine::Image>()) {
      const std::size_t index = available ? 0 : 1;
      if (index < m_resetBgSprites.size()) image->SetSprite(m_resetBgSprites[index]);
    }
  }
  if (engine::SceneObject* unavailable = m_resetUnavailableParent.Get()) unavailable->SetActive(!available);
  if (engine::SceneObject* description = m_resetDescriptionParent.Get()) description->SetActive(available);
  // The old countdown is stopped before a new one starts; otherwise each redraw on a used-up day
  // would add another routine writing the same label.
  if (m_timerCoroutine.IsRunning()) StopRoutine(m_timerCoroutine);
  m_timerCoroutine.Reset();
  if (!available && IsActiveAndEnabled()) m_timerCoroutine = StartRoutine(CountdownRoutine());
  if (engine::Label* reward = m_resetReward.Get()) {
    const Ferrule::Item returned = GetReturnCost();
    reward->SetText("+" + Ferrule::BigNumStatics::ToUIString(returned.amount) + "<sprite name=" + returned.TypeIDPair() + ">");
  }
}

engine::Routine UIResetUpgrades::CountdownRoutine() {
  // The target is fixed when the routine starts: begun at 15:00 it is the coming midnight, 9 hours
  // or 32400 seconds away. Computing it inside the loop would jump to a further day once midnight
  // passed.
  const engine::DateTime target = engine::DateTime::Today().AddDays(1.0);
  while (true) {
    // After midnight the target lies behind; the label rests at zero until the next redraw.
    const double left = std::max(0.0, (target - engine::DateTime::Now()).TotalSeconds());
    if (engine::Label* timer = m_timerText.Get()) timer->SetText(Ferrule::TimerFormat::TimeWithoutLocale(left));
    co_await engine::WaitForRealSeconds(kCountdownStepSeconds);
  }
}

void UIResetUpgrades::OnResetClick() {
  // The button stays clickable on a day already used, so the rule is enforced here and not by the
  // drawing.
  if (!IsResetTimerElapsed()) return;
  // The date goes in before any level is removed, so redraws set off by the removals already show
  // the block as unavailable, and a further click is turned away by the check above.
  LocalDates::Save(SaveKey::RESET_UPGRADES_TIMER, engine::DateTime::Now());
  Redraw();

  std::vector<Ferrule::Item> refunds;
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  const std::optional<std::vector<Ferrule::Item>> upgrades = configs ? configs->upgrades.GetByType(Type::UPGRADE) : std::nullopt;
  if (upgrades) {
    for (const Ferrule::Item& upgrade : *upgrades) {
      if (KeptByReset(upgrade.id)) continue;
      const Ferrule::Item* stored = MainGameMode::Get(upgrade.type, upgrade.id);
      if (!stored) continue;
      // A copy, because Remove changes the stored entry that the pointer refers to.
      const Ferrule::Item level = *stored;
      // The cost depends on the level, so it has to be worked out before the level is removed.
      if (std::optional<Ferrule::Item> spent = GetSpentCurrencyAmount(&level)) refunds.push_back(std::move(*spent));
      // Taking away the full amount leaves the entry in the store at 0. Levels already at 0 are
      // skipped, as there is nothing to remove.
      if (level.amount > 0) MainGameMode::Remove(level, false);
    }
  }
  const engine::Vec3 start = ScreenCentre(Owner());
  // Refunds are paid only after the walk, when all the levels are gone, one for each upgrade that
  // has a cost.
  for (const Ferrule::Item& refund : refunds) {
    // Exempt from the income multiplier: a refund that grew with it would mint points.
    MainGameMode::Add(refund, true);
    UIMain::ShowResVFXUI(&refund, start, 1.0f);
  }
  AnalyticsController::SkillsReset();
  // Saving comes last, so the removed levels, the points and the date are written in their final
  // state.
  MainGameMode::Save();
}

}  // namespace game
