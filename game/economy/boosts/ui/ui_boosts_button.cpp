#include "game/economy/boosts/ui/ui_boosts_button.h"

#include <fmt/format.h>

#include "framework/locale/locale.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/interfaces/main_ui_interface.h"
#include "game/core/mode/main_game_mode.h"
#include "game/economy/boosts/ui/boost_popups.h"
#include "platform/engine/core/transform.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

constexpr float kMessageSeconds = 1.2f;
constexpr char kStageSid[] = "SID_STAGE_COMMON";

std::int64_t CommonStage() { return MainGameMode::GetItemAmount(Type::STAGE, Id::COMMON); }

}  // namespace

std::int32_t UIBoostsButton::GetUnlockStage() const {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  return configs ? configs->general.boostsUnlockAtStage : 0;
}

// In 64 bits: the stage + 1 must not wrap at the top of the range.
bool UIBoostsButton::IsLocked() const { return CommonStage() + 1 < GetUnlockStage(); }

void UIBoostsButton::OnEnableRoutine() {
  if (MainGameMode::Initialized()) {
    SetUp();
  } else {
    ToggleSubsToBeginPlay(true);
  }
  Ferrule::UIButtonClick::OnEnableRoutine();
}

void UIBoostsButton::OnDisableRoutine() {
  ToggleSubsToBeginPlay(false);
  ToggleSubsToItemChanges(false);
  Ferrule::UIButtonClick::OnDisableRoutine();
}

void UIBoostsButton::OnMainGameModeBeginPlayEvent() {
  ToggleSubsToBeginPlay(false);
  SetUp();
}

void UIBoostsButton::SetUp() {
  if (engine::Label* text = m_stageText.Get()) {
    text->SetText(fmt::format("{0} {1}", Ferrule::Locale::GetText(kStageSid), GetUnlockStage()));
  }
  const bool locked = IsLocked();
  SetLocked(locked);
  ToggleSubsToItemChanges(locked);
}

void UIBoostsButton::SetLocked(bool a_locked) {
  if (engine::SceneObject* lock = m_lockObject.Get()) lock->SetActive(a_locked);
  const float scale = a_locked ? m_lockUnlockScale.x : m_lockUnlockScale.y;
  GetTransform().SetLocalScale({scale, scale, 1.0f});
}

void UIBoostsButton::OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t /*a_delta*/, bool /*a_newFlag*/) {
  if (a_current.type != Type::STAGE || a_current.id != Id::COMMON) return;
  if (static_cast<std::int64_t>(a_current.amount) + 1 < GetUnlockStage()) return;
  SetLocked(false);
  ToggleSubsToItemChanges(false);
}

void UIBoostsButton::OnButtonClick() {
  if (IsLocked()) {
    ShowMessagePopup(Constants::SID::PLAY_MORE_STAGES_TO_UNLOCK, kMessageSeconds);
    return;
  }
  OnClickRoutine();
}

void UIBoostsButton::OnClickRoutine() { ToggleBoostsPopup(true); }

void UIBoostsButton::ToggleSubsToBeginPlay(bool a_on) {
  GameWideEvents::e_onMainGameModeBeginPlay.Remove(this, &UIBoostsButton::OnMainGameModeBeginPlayEvent);
  if (a_on) GameWideEvents::e_onMainGameModeBeginPlay.Add(this, &UIBoostsButton::OnMainGameModeBeginPlayEvent);
}

void UIBoostsButton::ToggleSubsToItemChanges(bool a_on) {
  GameWideEvents::e_onItemChange.Remove(this, &UIBoostsButton::OnItemChangeEvent);
  if (a_on) GameWideEvents::e_onItemChange.Add(this, &UIBoostsButton::OnItemChangeEvent);
}

}  // namespace game
