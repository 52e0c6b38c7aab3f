#include "app/scenes/main_scene.h"

#include "app/scenes/transition_screen.h"
#include "app/scenes/ui_building.h"
#include "app/scenes/visual_style.h"
#include "framework/locale/locale.h"
#include "game/core/analytics/analytics_controller.h"
#include "game/core/analytics/orvane_rate_us_controller.h"
#include "game/core/launch/locale_initializer.h"
#include "game/core/mode/main_game_mode.h"
#include "game/economy/boosts/boosts_controller.h"
#include "game/progression/player/player_controller.h"
#include "game/progression/rewards/daily_reward_controller.h"
#include "game/progression/rewards/weekly_reward_controller.h"
#include "platform/engine/ui/image.h"
#include "publisher/setup/auth_service_object.h"

namespace app {

void BuildMainScene() {
  engine::SceneObject* canvas = MakeScreenCanvas("MainCanvas", style::kSceneCanvasOrder);
  FillParent(MakePanel(canvas, "Backdrop", style::kBackdrop)->Owner());

  engine::BuildObject("MainGameMode", [](engine::SceneObject& a_root) {
    game::MainGameMode* mode = a_root.AddComponent<game::MainGameMode>();
    engine::SceneObject* localeObject = engine::SceneObject::Create("Locale", &a_root);
    Ferrule::Locale* locale = localeObject->AddComponent<Ferrule::Locale>();
    game::LocaleInitializer* initializer = localeObject->AddComponent<game::LocaleInitializer>();
    initializer->m_locale = locale;
    mode->m_localeInitializer = initializer;

    // The calendar rewards sit on the mode's own object; the other controllers are children.
    a_root.AddComponent<game::DailyRewardController>();
    a_root.AddComponent<game::WeeklyRewardController>();
    engine::SceneObject* player = engine::SceneObject::Create("Player", &a_root);
    game::PlayerController* playerController = player->AddComponent<game::PlayerController>();
    playerController->m_playerStartPosition = engine::SceneObject::Create("PlayerStartPosition", player);
    engine::SceneObject::Create("Boosts", &a_root)->AddComponent<game::BoostsController>();
  });

  engine::SceneObject::Create("Analytics")->AddComponent<game::AnalyticsController>();
  engine::SceneObject::Create("RateUs")->AddComponent<game::OrvaneRateUsController>();
  publisher::CreateAuthServiceObject();

  MakeTransitionScreen(true);
}

}  // namespace app
