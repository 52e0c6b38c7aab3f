/*
 * Hands the engine's current scene manager one builder per scene index and registers the templates
 * of the main screen's parts. Neither scene is built during this call, as the builders sit inside
 * lambdas the manager keeps.
 */
#include "app/scenes/scenes.h"

#include "app/scenes/loading_scene.h"
#include "app/scenes/main_scene.h"
#include "game/core/constants/constants.h"
#include "game/core/ui/shell/ui_templates.h"
#include "game/progression/missions/ui/missions_templates.h"
#include "game/economy/boosts/ui/boost_screens.h"
#include "game/progression/player/player_screens.h"
#include "game/progression/upgrades/upgrades_screens.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/ui/label.h"

namespace app {

void RegisterScenes(std::shared_ptr<publisher::TermsPanelPresenter> a_termsPanel) {
  engine::SceneManager& scenes = engine::Runtime::Current().Scenes();
  // The lambda holds its own copy of the shared pointer, so the presenter lives at least as long
  // as this builder, and a null goes on to BuildLoadingScene unchanged.
  scenes.Register(kLoadingScene, "Loading", [a_termsPanel](engine::Scene&) { BuildLoadingScene(a_termsPanel); });
  scenes.Register(kMainScene, "Main", [](engine::Scene&) { BuildMainScene(); });
  // What the main screen instantiates, and the icons of "<sprite name=...>" in every text.
  game::RegisterMainUiTemplates();
  game::RegisterMissionsTemplates();
  game::RegisterBoostScreenTemplates();
  game::RegisterPlayerScreenTemplates();
  game::RegisterUpgradeScreenTemplates();
  engine::Label::SetIconAtlas(game::Constants::Path::TEXT_ICONS_ATLAS_PATH);
}

}  // namespace app
