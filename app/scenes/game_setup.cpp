#include "app/scenes/game_setup.h"

#include <utility>

#include "app/scenes/scenes.h"
#include "framework/core/configs.h"
#include "framework/rateus/rate_us_prompt.h"
#include "game/battle/templates/battle_templates.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "publisher/analytics/primary_analytics_comp.h"

namespace app {

bool PrepareGame(std::shared_ptr<publisher::TermsPanelPresenter> a_termsPanel, std::string& o_reason) {
  RegisterScenes(std::move(a_termsPanel));
  // The first analytics service is active before the first scene, as the publisher expects.
  publisher::PrimaryAnalyticsComp::Activate();
  game::RegisterConfigTemplates();
  game::RegisterGameWideEventsTemplate();
  Ferrule::RegisterRateUsPromptTemplate();
  // Every table is read and checked before the first scene: a game whose tables are refused
  // does not start.
  if (!Ferrule::Configs::LoadNow(game::Constants::Path::CONFIGS_PREFAB)) {
    o_reason = game::OrvaneConfigs::LoadError();
    if (o_reason.empty()) o_reason = "the configuration root could not be made";
    return false;
  }
  // The enemy visuals are named by the stage visual sets, so they come after the tables.
  game::RegisterBattleTemplates();
  return true;
}

}  // namespace app
