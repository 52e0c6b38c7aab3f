/*
 * Runs the stage reset panel. Enabling it and each change of a stage item lead to the same two
 * steps: RefreshTexts writes the reward and hint for the stored stage, and the lock object is
 * shown while that stage is below the unlock stage. A click asks MainGameMode for the reset and
 * only adds the reward effect; the texts follow through the item change event.
 */
#include "game/battle/ui/ui_stage_reset.h"

#include <fmt/format.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "framework/bignum/big_num.h"
#include "framework/bignum/big_num_statics.h"
#include "framework/locale/locale.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/interfaces/cost_label_interface.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/ui/shell/ui_main.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/log/log.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

constexpr char kHintSid[] = "SID_STAGE_RESET_HINT";

// Without configs this is 0, so a stored stage of 0 or more does not show the lock.
std::int32_t UnlockStage() {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  return configs ? configs->general.resetStageUnlockAtStage : 0;
}

// The translation is known only at run time, so bad placeholders throw here instead of failing the
// build. The stage is the first argument, the reward the second.
std::string Hint(std::int64_t a_shownStage, const std::string& a_reward) {
  const std::string text = Ferrule::Locale::GetText(kHintSid);
  try {
    return fmt::format(fmt::runtime(text), a_shownStage, a_reward);
  } catch (const std::exception&) {
    // A translation with broken placeholders shows as written rather than failing.
    engine::Log::Error("Unable to format " + std::string(kHintSid) + ": " + text);
    return text;
  }
}

}  // namespace

// The click is hooked once for the panel's life, while the item event is hooked only while the
// panel is enabled.
void UIStageReset::OnCreate() {
  if (engine::Button* button = m_resetButton.Get()) button->e_onClick.Add(this, &UIStageReset::OnResetButtonClick);
}

void UIStageReset::OnDestroy() {
  if (engine::Button* button = m_resetButton.Get()) button->e_onClick.Clear();
}

void UIStageReset::OnEnable() {
  GameWideEvents::e_onItemChange.Add(this, &UIStageReset::OnItemChangeEvent);
  const std::int32_t unlock = UnlockStage();
  engine::Button* button = m_resetButton.Get();
  // The price label is optional; without one, only the lock object shows the condition.
  if (ICheckItemCost* cost = button ? button->Owner().GetComponent<ICheckItemCost>() : nullptr) {
    cost->Refresh(Ferrule::Item(Type::STAGE, Id::COMMON, unlock), mpz_class(0), "");
  }
  RefreshTexts();
  if (engine::SceneObject* lock = m_lockObject.Get()) lock->SetActive(MainGameMode::GetItemAmount(Type::STAGE, Id::COMMON) < unlock);
}

void UIStageReset::OnDisable() { GameWideEvents::e_onItemChange.Remove(this, &UIStageReset::OnItemChangeEvent); }

bool UIStageReset::RefreshTexts() {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  if (!configs) return false;
  const std::int32_t stage = MainGameMode::GetItemAmount(Type::STAGE, Id::COMMON);
  Ferrule::BigNum reward;
  // A stored 60 with unlock stage 50 gives a reward of 6000 and a new stage of 50: the reward
  // reads "+6.00K" with its icon, and the hint names stage 51. On a refusal both labels keep their
  // old texts.
  std::int32_t newStage = stage;
  if (!configs->general.GetResetRewardAndLevel(stage, reward, newStage)) return false;
  const std::string rewardText = "+" + Ferrule::BigNumStatics::ToUIString(&reward) + "<sprite name=BIGNUM_" + reward.id + ">";
  if (engine::Label* hint = m_resetHint.Get()) hint->SetText(Hint(static_cast<std::int64_t>(newStage) + 1, rewardText));
  if (engine::Label* label = m_resetReward.Get()) label->SetText(rewardText);
  return true;
}

void UIStageReset::OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t /*a_delta*/, bool /*a_newFlag*/) {
  // A stage item of any id passes, but the texts and the lock are worked out from the common
  // stage.
  if (a_current.type != Type::STAGE) return;
  RefreshTexts();
  if (engine::SceneObject* lock = m_lockObject.Get()) {
    lock->SetActive(MainGameMode::GetItemAmount(Type::STAGE, Id::COMMON) < UnlockStage());
  }
}

void UIStageReset::OnResetButtonClick() {
  std::optional<Ferrule::BigNum> reward;
  if (!MainGameMode::ResetStage(reward)) return;
  // A reset can succeed and pay nothing, as at exactly the unlock stage; then no icons fly.
  if (!reward || reward->amount <= 0) return;
  const engine::Button* button = m_resetButton.Get();
  const engine::Vec3 start = button ? button->GetTransform().Position() : GetTransform().Position();
  UIMain::ShowResVFXUI(*reward, start, 1.0f);
}

}  // namespace game
