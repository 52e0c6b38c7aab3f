#include "app/scenes/main_scene.h"

#include "app/scenes/transition_screen.h"
#include "app/scenes/ui_building.h"
#include "app/scenes/visual_style.h"
#include "framework/locale/locale.h"
#include "game/battle/templates/battle_objects.h"
#include "game/core/analytics/analytics_controller.h"
#include "game/core/analytics/orvane_rate_us_controller.h"
#include "game/core/launch/locale_initializer.h"
#include "game/core/mode/main_game_mode.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/sorting_layers.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_rect.h"

namespace app {

namespace {

// The battle fills the top of the portrait screen: the line the units walk on lies 330 of
// 960 pixels from the top, at 50 pixels a world unit.
constexpr engine::Vec3 kCameraPosition{0.0f, -3.0f, -10.0f};
// The part of the screen below the battle, where the board goes.
constexpr float kBackdropTop = 0.55f;

void MakeBattleCamera() {
  engine::SortingLayers::Set({"Background", "Default", "Units", "Effects"});
  engine::SceneObject* object = engine::SceneObject::Create("MainCamera");
  object->GetTransform().SetPosition(kCameraPosition);
  engine::Camera* camera = object->AddComponent<engine::Camera>();
  camera->SetBackground(style::kBattleSky);
}

}  // namespace

void BuildMainScene() {
  MakeBattleCamera();
  engine::SceneObject* canvas = MakeScreenCanvas("MainCanvas", style::kSceneCanvasOrder);
  engine::UiRect* backdrop = FillParent(MakePanel(canvas, "Backdrop", style::kBackdrop)->Owner());
  backdrop->SetAnchors({0.0f, 0.0f}, {1.0f, kBackdropTop});

  engine::BuildObject("MainGameMode", [](engine::SceneObject& a_root) {
    game::MainGameMode* mode = a_root.AddComponent<game::MainGameMode>();
    engine::SceneObject* localeObject = engine::SceneObject::Create("Locale", &a_root);
    Ferrule::Locale* locale = localeObject->AddComponent<Ferrule::Locale>();
    game::LocaleInitializer* initializer = localeObject->AddComponent<game::LocaleInitializer>();
    initializer->m_locale = locale;
    mode->m_localeInitializer = initializer;
    game::BuildBattleObjects(a_root);
  });

  engine::SceneObject::Create("Analytics")->AddComponent<game::AnalyticsController>();
  engine::SceneObject::Create("RateUs")->AddComponent<game::OrvaneRateUsController>();

  MakeTransitionScreen(true);
}

}  // namespace app
