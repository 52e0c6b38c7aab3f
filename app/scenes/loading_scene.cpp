/*
 * Builds the first scene in code: the publisher's objects, the game instance's object, then the
 * canvas with backdrop, title, label and progress bar. LoadingGameMode receives the slider and the
 * label in its fields, so both are made before it. Placements are in units of a reference canvas
 * 1080 wide. A separate function starts decoding the interface pictures that the main screen will
 * load.
 */
#include "app/scenes/loading_scene.h"

#include <utility>

#include "app/scenes/transition_screen.h"
#include "app/scenes/ui_building.h"
#include "app/scenes/visual_style.h"
#include "framework/locale/locale.h"
#include "framework/notifications/game_notifications_manager.h"
#include "game/core/art/art_paths.h"
#include "game/core/launch/game_instance.h"
#include "game/core/launch/loading_game_mode.h"
#include "platform/engine/assets/picture_warm_up.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_rect.h"
#include "publisher/setup/publisher_objects.h"

namespace app {
namespace {

// Reference-canvas placement of the loading screen's parts.
constexpr float kCanvasWidth = 1080.0f;
constexpr float kBarWidth = 700.0f;
constexpr float kBarHeight = 36.0f;
constexpr float kBarY = 470.0f;

// Builds the bar as a track image with a fill panel inside it; the slider sits on the track's
// object and is returned for LoadingGameMode to hold.
engine::Slider* MakeProgressBar(engine::SceneObject* a_canvas) {
  engine::SceneObject* bar = engine::SceneObject::Create("ProgressBar", a_canvas);
  // Centred: (1080 - 700) / 2 = 190 units stay free on each side.
  PlaceIn(*bar, (kCanvasWidth - kBarWidth) * 0.5f, kBarY, kBarWidth, kBarHeight);
  engine::Image* track = bar->AddComponent<engine::Image>();
  track->SetColor(style::kBarTrack);
  track->SetRaycastTarget(false);
  engine::Image* fill = MakePanel(bar, "Fill", style::kBarFill);
  engine::Slider* slider = bar->AddComponent<engine::Slider>();
  // Only loading moves it; it keeps its colours while it takes no input.
  slider->SetInteractable(false);
  slider->SetTints(engine::Color::White(), engine::Color::White(), engine::Color::White());
  // Progress is a fraction: at 0.35 the fill covers 245 of the bar's 700 units.
  slider->SetRange(0.0f, 1.0f);
  slider->SetFill(fill->Owner().GetComponent<engine::UiRect>());
  slider->SetValue(0.0f, false);
  return slider;
}

}  // namespace

void BuildLoadingScene(std::shared_ptr<publisher::TermsPanelPresenter> a_termsPanel) {
  // a_termsPanel is moved from here, so nothing further down may use it.
  publisher::CreatePublisherObjects(std::move(a_termsPanel));

  // The locale and the reminders live on the game instance's object, which outlives the
  // scene: the main scene then finds the locale ready, and reminders follow the whole run.
  engine::BuildObject("GameInstance", [](engine::SceneObject& a_object) {
    a_object.AddComponent<Ferrule::Locale>();
    a_object.AddComponent<Ferrule::GameNotificationsManager>();
    a_object.AddComponent<game::GameInstance>();
  });

  engine::SceneObject* canvas = MakeScreenCanvas("LoadingCanvas", style::kSceneCanvasOrder);
  // Made first, so that the title, the label and the bar, later children of the same canvas, draw
  // over it.
  FillParent(MakePanel(canvas, "Backdrop", style::kBackdrop)->Owner());

  engine::SceneObject* title = engine::SceneObject::Create("Title", canvas);
  PlaceIn(*title, 0.0f, 1100.0f, kCanvasWidth, 220.0f);
  MakeText(title, "Text", "ORVANE", 150.0f, style::kTitleText)->SetBold(true);

  engine::SceneObject* loadingText = engine::SceneObject::Create("LoadingText", canvas);
  // The label starts at 470 + 36 + 30 = 536, which is 30 units above the bar's top, and follows
  // when kBarY changes.
  PlaceIn(*loadingText, 0.0f, kBarY + kBarHeight + 30.0f, kCanvasWidth, 70.0f);
  engine::Label* label = loadingText->AddComponent<engine::Label>();
  label->SetFontSize(44.0f);
  label->SetColor(style::kSecondaryText);
  label->SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  label->SetRaycastTarget(false);

  engine::Slider* slider = MakeProgressBar(canvas);

  game::LoadingGameMode* loading = engine::SceneObject::Create("LoadingGameMode")->AddComponent<game::LoadingGameMode>();
  loading->m_slider = slider;
  loading->m_loadingText = label;

  MakeTransitionScreen(false);
}

void StartMainScenePictureWarmUp() {
  engine::PictureWarmUp::Start(engine::PictureWarmUp::PicturesIn(game::ArtPaths::UI_KIT_FOLDER));
}

}  // namespace app
