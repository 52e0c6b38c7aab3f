/*
 * Builds the main scene in one pass: the camera, the sound and the interface, then the main game
 * mode with its controllers, then a few objects of their own. The interface comes before the mode
 * because its UIMain pointer is stored in the mode and passed to many of the wiring functions.
 * Inside the mode's object the order matters too, since some steps look up what earlier ones have
 * built.
 */
#include "app/scenes/main_scene.h"

#include "app/scenes/auto_wiring.h"
#include "app/scenes/board_wiring.h"
#include "app/scenes/forge_screen_wiring.h"
#include "app/scenes/follower_wiring.h"
#include "app/scenes/forge_wiring.h"
#include "app/scenes/battle_display_wiring.h"
#include "app/scenes/main_screen.h"
#include "app/scenes/partners_wiring.h"
#include "app/scenes/raids_wiring.h"
#include "app/scenes/shop_wiring.h"
#include "app/scenes/pet_idle_wiring.h"
#include "app/scenes/squad_wiring.h"
#include "app/scenes/skins_wiring.h"
#include "app/scenes/transition_screen.h"
#include "app/scenes/tutorial_wiring.h"
#include "app/scenes/upgrades_wiring.h"
#include "app/scenes/visual_style.h"
#include "framework/audio/audio.h"
#include "framework/audio/scene_audio.h"
#include "framework/locale/locale.h"
#include "game/battle/templates/battle_objects.h"
#include "game/core/analytics/analytics_controller.h"
#include "game/core/analytics/orvane_rate_us_controller.h"
#include "game/core/launch/locale_initializer.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/progression/leaderboard/leaderboard_controller.h"
#include "game/progression/missions/orvane_missions_controller.h"
#include "game/economy/boosts/boosts_controller.h"
#include "game/progression/player/player_controller.h"
#include "game/progression/rewards/daily_reward_controller.h"
#include "game/progression/rewards/weekly_reward_controller.h"
#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/sorting_layers.h"
#include "publisher/setup/auth_service_object.h"

namespace app {
namespace {

constexpr char kSoundsFolder[] = "Assets/sounds/";
constexpr char kMainMusic[] = "Assets/sounds/Music_Main.wav";

// Builds the shared audio object, then a scene object that holds this scene's effect clips and its
// music.
void MakeAudio() {
  Ferrule::Audio::Build();
  engine::BuildObject("SceneAudio", [](engine::SceneObject& a_root) {
    Ferrule::SceneAudio* sounds = a_root.AddComponent<Ferrule::SceneAudio>();
    // Clips that failed to load and files whose name is not a known sound are left out, so a new
    // effect needs a name that ParseSoundName accepts.
    for (const auto& clip : engine::AudioClips::LoadFolder(kSoundsFolder)) {
      // The music plays on its own source, not as an effect.
      if (clip && Ferrule::Audio::ParseSoundName(clip->Name())) sounds->allClips.push_back(clip);
    }
    sounds->bgMusic = engine::AudioClips::Load(kMainMusic);
  });
}

// The battle fills the top of the portrait screen: the line the units walk on lies 330 of
// 960 pixels from the top, at 50 pixels a world unit.
constexpr engine::Vec3 kCameraPosition{0.0f, -3.0f, -10.0f};

void MakeBattleCamera() {
  // The layers run from back to front: units cover the background, and effects cover the units.
  engine::SortingLayers::Set({"Background", "Default", "Units", "Effects"});
  engine::SceneObject* object = engine::SceneObject::Create("MainCamera");
  // With y at -3, world height 0 is 3 x 50 = 150 pixels above the screen's middle: 480 - 150 = 330
  // pixels from the top, the walking line.
  object->GetTransform().SetPosition(kCameraPosition);
  engine::Camera* camera = object->AddComponent<engine::Camera>();
  camera->SetBackground(style::kBackdrop);
}

}  // namespace

void BuildMainScene() {
  MakeBattleCamera();

  MakeAudio();
  game::UIMain* ui = BuildMainScreen();
  WireUpgradesAndBubbles(*ui);
  WireShopAndOffers(*ui);
  WireForgeScreen(*ui);
  WireRaidsAndWasp(*ui);

  engine::BuildObject("MainGameMode", [ui](engine::SceneObject& a_root) {
    game::MainGameMode* mode = a_root.AddComponent<game::MainGameMode>();
    engine::SceneObject* localeObject = engine::SceneObject::Create("Locale", &a_root);
    Ferrule::Locale* locale = localeObject->AddComponent<Ferrule::Locale>();
    game::LocaleInitializer* initializer = localeObject->AddComponent<game::LocaleInitializer>();
    // The initializer gets the Locale of this child object, not the one that the loading scene put
    // on the game instance's object.
    initializer->m_locale = locale;
    mode->m_localeInitializer = initializer;
    mode->m_ui = game::InterfaceRef<game::IMainUI>(ui);
    engine::SceneObject::Create("Missions", &a_root)->AddComponent<game::OrvaneMissionsController>();
    engine::SceneObject::Create("Leaderboard", &a_root)->AddComponent<game::LeaderboardController>();

    // The calendar rewards sit on the mode's own object; the other controllers are children.
    a_root.AddComponent<game::DailyRewardController>();
    a_root.AddComponent<game::WeeklyRewardController>();
    engine::SceneObject* player = engine::SceneObject::Create("Player", &a_root);
    game::PlayerController* playerController = player->AddComponent<game::PlayerController>();
    playerController->m_playerStartPosition = engine::SceneObject::Create("PlayerStartPosition", player);
    engine::SceneObject::Create("Boosts", &a_root)->AddComponent<game::BoostsController>();
    game::BuildBattleObjects(a_root);
    WireSquad(a_root);
    WirePartners(a_root, *ui);
    WireBoard(a_root, *ui);
    // Needs the finished main screen: the forge panel goes into the "Content" of the EQUIPMENT
    // menu panel, and its compare popup takes the place of "Toasts" among the siblings.
    BuildForge(a_root, *ui);
    WirePetAndIdleDrop(a_root, *ui);
    // Must follow the pet's wiring: it searches the mode's children for a PetController and
    // quietly adds no follower when the controller or its pet is absent.
    WirePetFollower(a_root);
    WireBattleDisplay(a_root, *ui);
    WireAutomatic(a_root, *ui);
    WireLeaderboardAndSkins(*ui);
  });

  // These are root objects, so a search through the mode's children does not find them.
  engine::SceneObject::Create("Analytics")->AddComponent<game::AnalyticsController>();
  engine::SceneObject::Create("RateUs")->AddComponent<game::OrvaneRateUsController>();
  publisher::CreateAuthServiceObject();
  WireTutorial();

  // Starts shown, unlike the loading scene's, which is built with false.
  MakeTransitionScreen(true);
}

}  // namespace app
