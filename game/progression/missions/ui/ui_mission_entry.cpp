/*
 * Draws one mission record into a row's labels, bar and background, and answers clicks on the row
 * according to the mission's state. BeginPlay runs once for a new row and loads the icon; Refresh
 * runs on every later change and redraws the rest. A claim goes to the live mode's missions
 * controller, which owns the state, and the row is redrawn when the panel hears of the update.
 */
#include "game/progression/missions/ui/ui_mission_entry.h"

#include <fmt/format.h>

#include "framework/extensions/extension_methods.h"
#include "framework/locale/locale.h"
#include "framework/missions/missions_controller.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/statics/orvane_statics.h"
#include "game/core/ui/shell/ui_main.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"

namespace game {
namespace {

using EState = Ferrule::MissionData::EState;
constexpr float kMessageSeconds = 1.2f;

}  // namespace

// Refresh comes first because it stores the record that the icon's address is built from. The icon
// is loaded only here, which suffices while a row keeps the same mission id.
void UIMissionEntry::BeginPlay(std::shared_ptr<Ferrule::MissionData> a_data) {
  Refresh(std::move(a_data));
  if (!m_data || m_data->id.empty()) return;
  Ferrule::ExtensionMethods::LoadSpriteAsync(m_icon,
                                             std::string(Constants::Path::MISSIONS_ICONS_ATLAS) + "[" + m_data->id + "]");
}

void UIMissionEntry::Refresh(std::shared_ptr<Ferrule::MissionData> a_data) {
  m_data = std::move(a_data);
  if (!m_data) return;
  const Ferrule::MissionData& mission = *m_data;
  if (engine::Label* level = m_level.Get()) {
    // The level is the number of past claims of this id plus one: no claims shows 1, two claims
    // show 3.
    const std::int64_t claims = MainGameMode::GetItemAmount(Constants::Item::Type::MISSION_COMPLETE, mission.id);
    level->SetText(fmt::format("{0}", claims + 1));
  }
  if (engine::Label* title = m_title.Get()) title->SetText(Ferrule::Locale::GetText("SID_" + mission.id));
  OrvaneStatics::SetItemText(m_reward.Get(), mission.reward ? &*mission.reward : nullptr, "", "");
  if (engine::Slider* slider = m_progressSlider.Get()) {
    // The range is set before the value, so that a new mission's progress is not held to the
    // previous mission's maximum.
    slider->SetRange(0.0f, static_cast<float>(mission.progress.y));
    slider->SetValue(static_cast<float>(mission.progress.x), false);
  }
  if (engine::Label* progress = m_progressText.Get()) {
    progress->SetText(fmt::format("{0}/{1}", mission.progress.x, mission.progress.y));
  }
  if (engine::Image* background = m_background.Get()) {
    // The state serves as an index into the sprites. A state beyond the end of the list, or an
    // empty list, gives no sprite.
    const auto index = static_cast<std::size_t>(mission.state);
    background->SetSprite(index < m_bgSprites.size() ? m_bgSprites[index] : nullptr);
  }
  const bool complete = mission.state == EState::COMPLETE;
  if (engine::SceneObject* hint = m_claimRewardHint.Get()) hint->SetActive(complete);
  if (engine::Slider* slider = m_progressSlider.Get()) slider->Owner().SetActive(!complete);
}

void UIMissionEntry::OnButtonClick() {
  if (!m_data) return;
  switch (m_data->state) {
    case EState::ACTIVE:
      UIMain::ShowMessagePopup(Constants::SID::MISSIONS_COMPLETE_MISSIONS_TASK, kMessageSeconds);
      break;
    case EState::COMPLETE:
      ClaimReward();
      break;
    case EState::REWARD_CLAIMED:
      UIMain::ShowMessagePopup(Constants::SID::MISSIONS_NEW_WILL_BE_AVAILABLE, kMessageSeconds);
      break;
  }
}

// Reached only from the COMPLETE case, where m_data is known to be set. Without a live mode or a
// controller the click does nothing.
void UIMissionEntry::ClaimReward() {
  const MainGameMode* mode = MainGameMode::Live();
  Ferrule::MissionsController* missions = mode ? mode->MissionsBase() : nullptr;
  if (!missions) return;
  const std::optional<Ferrule::Item> reward = missions->ClaimReward(m_data->id);
  // The controller decides whether the claim counts; with no reward returned there is neither
  // effect nor haptic.
  if (!reward) return;
  // The effect starts at the reward label, or at the row itself when the label is missing.
  const engine::Vec3 start = m_reward ? m_reward->GetTransform().Position() : GetTransform().Position();
  UIMain::ShowResVFXUI(&*reward, start, 1.0f);
  OrvaneStatics::DefaultHapticPlay();
}

}  // namespace game
