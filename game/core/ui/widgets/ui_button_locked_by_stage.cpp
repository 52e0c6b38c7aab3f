/*
 * Keeps a button locked until the common stage comes within one of its unlock stage. Enabling sets
 * up label, overlay and scale at once if the game mode is ready, or else on the begin-play event.
 * A button found locked then listens to item changes until one unlocks it. A click does not rely
 * on the overlay: it compares the current stage and the unlock stage again.
 */
#include "game/core/ui/widgets/ui_button_locked_by_stage.h"

#include <fmt/format.h>

#include "framework/items/item.h"
#include "framework/locale/locale.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/ui/shell/ui_main.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/label.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

constexpr float kMessageSeconds = 1.2f;

std::int32_t CommonStage() { return MainGameMode::GetItemAmount(Type::STAGE, Id::COMMON); }

// Stage + 1 in 64 bits, so that the last stage does not overflow.
bool LockedAt(std::int32_t a_stage, std::int32_t a_unlockStage) {
  return static_cast<std::int64_t>(a_stage) + 1 < a_unlockStage;
}

}  // namespace

bool UIButtonLockedByStage::IsLocked() { return LockedAt(CommonStage(), GetUnlockStage()); }

void UIButtonLockedByStage::OnEnableRoutine() {
  if (MainGameMode::Initialized()) {
    SetUp();
  } else {
    GameWideEvents::e_onMainGameModeBeginPlay.Add(this, &UIButtonLockedByStage::OnMainGameModeBeginPlayEvent);
  }
  UIButtonClick::OnEnableRoutine();
}

void UIButtonLockedByStage::OnDisableRoutine() {
  // Both are removed because the button may be disabled during either wait. Changes missed while
  // hidden are made up for when enabling runs SetUp() again.
  GameWideEvents::e_onMainGameModeBeginPlay.Remove(this, &UIButtonLockedByStage::OnMainGameModeBeginPlayEvent);
  GameWideEvents::e_onItemChange.Remove(this, &UIButtonLockedByStage::OnItemChangeEvent);
  UIButtonClick::OnDisableRoutine();
}

void UIButtonLockedByStage::OnMainGameModeBeginPlayEvent() {
  // The wait is over after one call; from here on item changes matter, and SetUp() decides whether
  // to follow them.
  GameWideEvents::e_onMainGameModeBeginPlay.Remove(this, &UIButtonLockedByStage::OnMainGameModeBeginPlayEvent);
  SetUp();
}

void UIButtonLockedByStage::SetUp() {
  const std::int32_t unlockStage = GetUnlockStage();
  if (engine::Label* label = m_stageText.Get()) {
    label->SetText(fmt::format("{} {}", Ferrule::Locale::GetText(Constants::SID::STAGE_COMMON), unlockStage));
  }
  // Uses the same unlock stage as the label, so text and lock agree.
  const bool locked = LockedAt(CommonStage(), unlockStage);
  if (engine::SceneObject* lock = m_lockObject.Get()) lock->SetActive(locked);
  SetScale(locked ? m_lockUnlockScale.x : m_lockUnlockScale.y);
  // Never twice, whatever order enable and begin play come in.
  GameWideEvents::e_onItemChange.Remove(this, &UIButtonLockedByStage::OnItemChangeEvent);
  if (locked) GameWideEvents::e_onItemChange.Add(this, &UIButtonLockedByStage::OnItemChangeEvent);
}

void UIButtonLockedByStage::OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t /*a_delta*/, bool /*a_newFlag*/) {
  if (a_current.type != Type::STAGE || a_current.id != Id::COMMON) return;
  // The amount is the new total, not the change: at 8 against 10 the button stays locked and keeps
  // listening, at 9 it goes on to unlock.
  if (LockedAt(a_current.amount, GetUnlockStage())) return;
  if (engine::SceneObject* lock = m_lockObject.Get()) lock->SetActive(false);
  SetScale(m_lockUnlockScale.y);
  // From here a drop in the stage no longer changes how the button looks, until it is enabled
  // again.
  GameWideEvents::e_onItemChange.Remove(this, &UIButtonLockedByStage::OnItemChangeEvent);
}

void UIButtonLockedByStage::OnButtonClick() {
  if (IsLocked()) {
    UIMain::ShowMessagePopup(Constants::SID::PLAY_MORE_STAGES_TO_UNLOCK, kMessageSeconds);
    return;
  }
  OnClickRoutine();
}

void UIButtonLockedByStage::SetScale(float a_scale) { GetTransform().SetLocalScale({a_scale, a_scale, a_scale}); }

}  // namespace game
