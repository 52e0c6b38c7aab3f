/*
 * Shows its lock stage on a label and, while the stored common stage is lower, listens to item
 * changes until it can hide its object. The stage is tested on enabling and again at each change
 * of the common stage, so progress made while the button was disabled is noticed too.
 */
#include "game/core/ui/widgets/ui_main_fake_lock_button.h"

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

}  // namespace

void UIMainFakeLockButton::OnEnableRoutine() {
  UIButtonClick::OnEnableRoutine();
  if (engine::Label* label = m_lockStageText.Get()) {
    label->SetText(fmt::format("{} {}", Ferrule::Locale::GetText(Constants::SID::STAGE_COMMON), m_lockStage));
  }
  // The bound is inclusive: with m_lockStage 100, a stored stage of 99 keeps the button and 100
  // hides it. Once reached there is nothing left to wait for, so no subscription is made.
  if (CommonStage() < m_lockStage) {
    GameWideEvents::e_onItemChange.Add(this, &UIMainFakeLockButton::OnItemChangeEvent);
  } else {
    Owner().SetActive(false);
  }
}

void UIMainFakeLockButton::OnDisableRoutine() {
  UIButtonClick::OnDisableRoutine();
  GameWideEvents::e_onItemChange.Remove(this, &UIMainFakeLockButton::OnItemChangeEvent);
}

void UIMainFakeLockButton::OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t /*a_delta*/, bool /*a_newFlag*/) {
  if (a_current.type != Type::STAGE || a_current.id != Id::COMMON) return;
  // The event only tells that the stage changed; the value compared is read from the store.
  if (CommonStage() >= m_lockStage) Owner().SetActive(false);
}

void UIMainFakeLockButton::OnButtonClick() {
  UIMain::ShowMessagePopup(Constants::SID::PLAY_MORE_STAGES_TO_UNLOCK, kMessageSeconds);
}

}  // namespace game
