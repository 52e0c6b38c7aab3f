/*
 * Builds what the player sees around the battle and connects it to the stage logic. Templates and
 * the number pool are registered first, then an environment with its curtain goes to the stage
 * controller, and last come the stage widgets over the battle area and in the skills panel. Each
 * target is looked up separately, so a missing one skips only its own part.
 */
#include "app/scenes/battle_display_wiring.h"

#include "app/scenes/main_screen.h"
#include "framework/pool/object_pool.h"
#include "game/battle/backgrounds/background_templates.h"
#include "game/battle/backgrounds/environment.h"
#include "game/battle/effects/effect_templates.h"
#include "game/battle/stages/stage_controller.h"
#include "game/battle/ui/stage_display_builders.h"
#include "game/core/art/art_paths.h"
#include "game/core/interfaces/interface_ref.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/progression/upgrades/ui_upgrades_and_artifacts.h"
#include "platform/engine/ui/ui_rect.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/sprite_cache.h"
#include "platform/engine/render/world_sprite.h"

namespace app {
namespace {

// The curtain covers the whole view of the battle camera, over everything in the world.
constexpr engine::Vec3 kCurtainCentre{0.0f, -3.0f, 0.0f};
// Side of the square in world units that the curtain is stretched to, whatever the size of its
// picture.
constexpr float kCurtainSize = 30.0f;
// Far above ordinary sorting orders, so that other sprites in the same layer stay behind the
// curtain.
constexpr int kCurtainOrder = 10000;

// Creates the environment with the curtain as its child, so moving or destroying the environment
// takes the curtain along.
game::Environment* MakeEnvironment(engine::SceneObject& a_parent) {
  engine::SceneObject* object = engine::SceneObject::Create("Environment", &a_parent);
  auto* environment = object->AddComponent<game::Environment>();
  engine::SceneObject* curtainObject = engine::SceneObject::Create("Curtain", object);
  curtainObject->GetTransform().SetLocalPosition(kCurtainCentre);
  auto* curtain = curtainObject->AddComponent<engine::WorldSprite>();
  const engine::SpritePtr sprite = engine::SpriteCache::Shared().Load(game::ArtPaths::CURTAIN);
  curtain->SetSprite(sprite);
  // A picture that failed to load or has no size would mean a null access or a division by zero;
  // the curtain then keeps its unscaled transform.
  if (sprite && sprite->WorldSize().x > 0.0f && sprite->WorldSize().y > 0.0f) {
    // Each axis is scaled on its own: a sprite 10 wide and 15 high gets 3 and 2, which makes it 30
    // by 30.
    curtainObject->GetTransform().SetLocalScale({kCurtainSize / sprite->WorldSize().x, kCurtainSize / sprite->WorldSize().y, 1.0f});
  }
  curtain->SetSortingLayer("Effects");
  curtain->SetSortingOrder(kCurtainOrder);
  // Starts fully transparent, so the battle is visible until something gives the curtain a colour.
  curtain->SetColor(engine::Color::Clear());
  environment->m_backgroundLoader = curtain;
  return environment;
}

}  // namespace

void WireBattleDisplay(engine::SceneObject& a_modeRoot, game::UIMain& a_ui) {
  game::RegisterEffectTemplates();
  game::RegisterBackgroundTemplates(game::AddBackgroundScroller);
  if (Ferrule::TheObjectPool* pool = Ferrule::TheObjectPool::I()) {
    const Ferrule::TheObjectPool::Pool numbers = game::DeltaScorePool();
    pool->InitSinglePool(&numbers);
  }

  // The environment hangs under the stage controller's object, and the controller reaches it
  // through the interface.
  if (auto* stages = a_modeRoot.GetComponentInChildren<game::StageController>(true)) {
    stages->m_environment = game::InterfaceRef<game::IEnvironment>(MakeEnvironment(stages->Owner()));
  }

  if (engine::SceneObject* battle = a_ui.SafeArea() ? a_ui.SafeArea()->FindChild("BattleArea") : nullptr) {
    game::BuildStageCounter(*battle, {110.0f, 250.0f});
    // The right edge is a column of buttons: missions in the corner, the idle drop under it,
    // then the stage reset (centre offsets from the battle's centre).
    game::BuildStageResetButton(*battle, {431.0f, -111.0f});
  }
  if (engine::SceneObject* skills = MenuPanel(a_ui, game::EMenuPanelTypes::SKILLS)) {
    engine::SceneObject* content = skills->FindChild("Content");
    // Panels without a Content child are still served, with the panel itself as the parent.
    engine::SceneObject& parent = content ? *content : *skills;
    // The upgrades and artifacts window gives up the bottom band to the stage-reset strip.
    const float band = game::kStageResetStripHeight + 2.0f * game::kStageResetStripGap;
    if (auto* window = parent.GetComponentInChildren<game::UIUpgradesAndArtifacts>(true)) {
      if (auto* rect = window->Owner().GetComponent<engine::UiRect>()) {
        // Stretched to the parent on both axes, which makes the size offset below a difference
        // from the parent's size.
        rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect->SetPivot({0.5f, 0.5f});
        // The height shrinks by the band and the centre moves up by half of it. With a band of
        // 100, the window is 100 shorter and sits 50 higher, so its top stays in place and the
        // bottom 100 units are free.
        rect->SetSizeOffset({0.0f, -band});
        rect->SetAnchoredPosition({0.0f, band * 0.5f});
      }
    }
    game::BuildStageResetPanel(parent);
  }
}

}  // namespace app
