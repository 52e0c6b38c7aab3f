/*
 * Turns a click, a sale or a change of the automatic forge into one forge. ForgeRoutine checks the
 * price, PlayForgeAnimation starts the swing, and the completion handler reaches ForgeNow, which
 * asks the forge controller for the piece. Track 0 of the skeleton is the only record that a forge
 * is under way, so the guards read its animation name instead of a flag. With the automatic forge
 * on, each sale starts the next round while the price can be paid.
 */
#include "game/economy/forge/ui/ui_forge_button.h"

#include <string>

#include "framework/audio/audio.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/statics/orvane_statics.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/core/ui/widgets/ui_item_counter.h"
#include "game/economy/forge/forge_controller.h"
#include "game/economy/forge/forge_rules.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/skeleton/animation_state.h"
#include "platform/engine/skeleton/skeleton_component.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;

constexpr float kMessageSeconds = 1.2f;
constexpr float kRewardIconsScale = 0.75f;

}  // namespace

void UIForgeButton::OnAwakeRoutine() {
  UIButtonClick::OnAwakeRoutine();
  engine::SkeletonComponent* skeleton = m_animation.Get();
  if (engine::AnimationState* state = skeleton ? skeleton->State() : nullptr) {
    state->SetAnimation(0, kIdleAnimation, true);
  }
}

void UIForgeButton::OnEnableRoutine() {
  ToggleSubsToAnimation(true);
  UIButtonClick::OnEnableRoutine();
  ToggleSubsToEvents(true);
  if (ForgeController* forge = ForgeController::Live()) forge->SetUIEnabled(true);
  // CanForgeByItself comes first because ForgeRoutine alone would answer a missing price with the
  // message popup, which is meant for a click.
  if (CanForgeByItself()) ForgeRoutine();
  if (UIItemCounter* counter = m_counter.Get()) {
    const OrvaneConfigs* configs = OrvaneConfigs::I();
    const std::string price = configs ? configs->forge.GetForgeCost().amount.get_str() : std::string("1");
    counter->SetPostfix("/" + price);
  }
}

// Once the completion handler is removed, a swing cut short here forges nothing.
void UIForgeButton::OnDisableRoutine() {
  ToggleSubsToAnimation(false);
  if (ForgeController* forge = ForgeController::Live()) forge->SetUIEnabled(false);
  UIButtonClick::OnDisableRoutine();
  ToggleSubsToEvents(false);
}

// Removing before adding keeps one subscription per handler even when this is called twice with
// true.
void UIForgeButton::ToggleSubsToAnimation(bool a_on) {
  engine::SkeletonComponent* skeleton = m_animation.Get();
  engine::AnimationState* state = skeleton ? skeleton->State() : nullptr;
  if (!state) return;
  state->e_onComplete.Remove(this, &UIForgeButton::OnAnimationComplete);
  state->e_onEvent.Remove(this, &UIForgeButton::AnimationStateOnEvent);
  if (!a_on) return;
  state->e_onComplete.Add(this, &UIForgeButton::OnAnimationComplete);
  state->e_onEvent.Add(this, &UIForgeButton::AnimationStateOnEvent);
}

void UIForgeButton::ToggleSubsToEvents(bool a_on) {
  GameWideEvents::e_onItemChange.Remove(this, &UIForgeButton::OnItemChangeEvent);
  GameWideEvents::e_onSellForgeItem.Remove(this, &UIForgeButton::OnSellForgeItemEvent);
  if (!a_on) return;
  GameWideEvents::e_onItemChange.Add(this, &UIForgeButton::OnItemChangeEvent);
  GameWideEvents::e_onSellForgeItem.Add(this, &UIForgeButton::OnSellForgeItemEvent);
}

void UIForgeButton::OnButtonClick() {
  OrvaneStatics::DefaultHapticPlay();
  ForgeRoutine();
}

void UIForgeButton::ForgeRoutine() {
  if (ForgeRules::HasForgeCost()) {
    PlayForgeAnimation();
  } else {
    UIMain::ShowMessagePopup(Constants::SID::NOT_ENOUGH_RESOURCES, kMessageSeconds);
  }
}

void UIForgeButton::PlayForgeAnimation() {
  engine::SkeletonComponent* skeleton = m_animation.Get();
  engine::AnimationState* state = skeleton ? skeleton->State() : nullptr;
  if (!state) {
    // Without the hammer there is nothing to wait for.
    ForgeNow();
    return;
  }
  // Restarting "hit" would put off its completion, and the forge with it; three quick clicks
  // therefore give one swing and one forge.
  if (skeleton->CurrentAnimationName(0) == kHitAnimation) return;
  state->SetAnimation(0, kHitAnimation, false);
  // The queued "idle" also matters to IsForgeAnimationPlaying, which reports a swing until track 0
  // is back on it.
  state->AddAnimation(0, kIdleAnimation, true, 0.0f);
}

bool UIForgeButton::IsForgeAnimationPlaying() const {
  engine::SkeletonComponent* skeleton = m_animation.Get();
  // Without the hammer a forge happens at once, so nothing ever plays.
  if (!skeleton || !skeleton->State()) return false;
  return skeleton->CurrentAnimationName(0) != kIdleAnimation;
}

void UIForgeButton::OnAnimationComplete(engine::TrackEntry& a_trackEntry) {
  // The handler listens to the whole animation state, where "idle" plays too, so the name test
  // keeps a finished "idle" from forging.
  if (a_trackEntry.Name() == kHitAnimation) ForgeNow();
}

void UIForgeButton::AnimationStateOnEvent(engine::TrackEntry& /*a_track*/, const engine::EventData& /*a_event*/) {
  Ferrule::Audio::PlaySound(kHitSound, -1, Ferrule::Audio::ESFXType::IN_GAME);
}

void UIForgeButton::OnSellForgeItemEvent(const Ferrule::BigNum& a_reward) {
  UIMain::ShowResVFXUI(a_reward, GetTransform().Position(), kRewardIconsScale);
  if (CanForgeByItself()) ForgeRoutine();
}

void UIForgeButton::OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t /*a_delta*/, bool /*a_newItem*/) {
  // Gaining forge parts does not start a swing here; only a change of these two item types can.
  if (a_current.type != Type::AUTO_FORGE && a_current.type != Type::AUTO_FORGE_PAUSE) return;
  if (ForgeRules::IsAutoForgeEnabled() && !IsForgeAnimationPlaying() && ForgeRules::HasForgeCost()) ForgeRoutine();
}

void UIForgeButton::ForgeNow() {
  // The animation can finish independently of the game mode, so its readiness is tested at the
  // moment of forging.
  if (!MainGameMode::Initialized()) return;
  if (ForgeController* forge = ForgeController::Live()) forge->Forge();
}

bool UIForgeButton::CanForgeByItself() { return ForgeRules::IsAutoForgeEnabled() && ForgeRules::HasForgeCost(); }

}  // namespace game
