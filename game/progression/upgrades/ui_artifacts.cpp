/*
 * Fills the artifacts tab each time it is enabled and keeps it in step with the sphere balance
 * while it is shown. Enabling writes the unlock line, makes or redraws the configured rows through
 * the base tab, and then subscribes to big number changes; disabling ends that subscription.
 */
#include "game/progression/upgrades/ui_artifacts.h"

#include <fmt/format.h>

#include "framework/locale/locale.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

}  // namespace

void UIArtifacts::OnEnable() {
  if (engine::Label* unlockAt = m_unlockAtText.Get()) {
    const OrvaneConfigs* configs = OrvaneConfigs::I();
    if (configs) {
      unlockAt->SetText(
          fmt::format("{} {}", Ferrule::Locale::GetText(Constants::SID::STAGE), configs->general.resetStageUnlockAtStage));
    }
  }
  RefreshConfiguredRows(Type::ARTIFACT);
  ToggleSubsToEvents(true);
}

void UIArtifacts::OnDisable() { ToggleSubsToEvents(false); }

void UIArtifacts::ToggleSubsToEvents(bool a_on) {
  // Removing first makes a repeated call with true leave a single subscription, so one change
  // redraws the rows once.
  GameWideEvents::e_onBigNumChange.Remove(this, &UIArtifacts::OnBigNumChangeEvent);
  if (a_on) GameWideEvents::e_onBigNumChange.Add(this, &UIArtifacts::OnBigNumChangeEvent);
}

void UIArtifacts::OnBigNumChangeEvent(Ferrule::BigNum& a_current, const Ferrule::BigNum& /*a_delta*/) {
  if (a_current.id == Id::SPHERE) RefreshAllRows();
}

}  // namespace game
