#include "app/scenes/pet_idle_wiring.h"

#include "app/scenes/main_screen.h"
#include "game/core/art/art_paths.h"
#include "game/core/constants/constants.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/economy/shop/ui/shop_templates.h"
#include "game/economy/shop/ui_shop_entry_bundle.h"
#include "game/progression/bubbles/notification_bubble_view.h"
#include "game/progression/bubbles/progression_bubbles.h"
#include "game/progression/idle/idle_drop_controller.h"
#include "game/progression/idle/ui/idle_drop_screens.h"
#include "game/progression/idle/ui/ui_idle_drop.h"
#include "game/progression/idle/ui/ui_idle_drop_button.h"
#include "game/progression/pet/pet.h"
#include "game/progression/pet/pet_controller.h"
#include "game/progression/pet/pet_explosion.h"
#include "game/progression/pet/ui/pet_screens.h"
#include "game/progression/pet/ui/ui_pet_skills_info.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/skeleton/animation_state.h"
#include "platform/engine/skeleton/skeleton_component.h"
#include "platform/engine/ui/ui_rect.h"

namespace app {
namespace {

namespace Type = game::Constants::Item::Type;
namespace Id = game::Constants::Item::Id;

// What the idle drop pays: soft currency by the best stage (a tenth of it per second),
// parts and pet food by the hour with a cap per collection, and six stages an hour.
void ConfigureIdleDrop(game::IdleDropController& a_idle) {
  a_idle.m_dropItemsPerSecond = {
      {Type::BIGNUM, Id::SOFT, 1, 0},
      {Type::CURRENCY, Id::PARTS, 6, 48},
      {Type::CURRENCY, Id::PET_UP, 2, 16},
  };
  a_idle.m_stagePerSecond = {Type::STAGE, Id::COMMON, 6, 0};
}

// The pet in the battle, beside the squad: its shadow on the line the units walk on (y 0).
game::Pet* MakePet() {
  engine::SceneObject* object = engine::SceneObject::Create("Pet");
  object->GetTransform().SetPosition({-2.0f, -0.1f, 0.0f});
  object->GetTransform().SetLocalScale({1.6f, 1.6f, 1.0f});
  engine::SkeletonAnimation* skeleton = object->AddComponent<engine::SkeletonAnimation>();
  skeleton->SetSortingLayer(game::Constants::Layers::NAME_UNITS);
  if (skeleton->Load(game::ArtPaths::PET_SKELETON)) {
    if (engine::AnimationState* state = skeleton->State()) state->SetAnimation(0, game::Constants::Animation::IDLE, true);
  }
  game::Pet* pet = object->AddComponent<game::Pet>();
  pet->m_animation = skeleton;
  return pet;
}

// Windows go under the main screen's toasts, so that messages show over them.
void PutBeforeToasts(engine::SceneObject& a_window, engine::SceneObject& a_parent) {
  for (engine::SceneObject* child : a_parent.Children()) {
    if (child->Name() == "Toasts") {
      a_window.SetSiblingIndex(child->SiblingIndex());
      return;
    }
  }
}

// The idle bundle's offer under the window: the shop's own bundle entry, which the window
// begins with the idle bundle each time it opens.
void AddBundleOffer(game::UIIdleDrop& a_window) {
  engine::SceneObject* offer = engine::Templates::Instantiate(game::ShopTemplates::ENTRY_BUNDLE, &a_window.Owner());
  auto* entry = offer ? offer->GetComponent<game::UIShopEntryBundle>() : nullptr;
  if (!entry) return;
  if (engine::UiRect* rect = offer->GetComponent<engine::UiRect>()) {
    rect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rect->SetPivot({0.5f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 50.0f});
  }
  a_window.m_shopEntryBundle = game::InterfaceRef<game::IShopEntryBundleView>(entry);
}

}  // namespace

void WirePetAndIdleDrop(engine::SceneObject& a_modeRoot, game::UIMain& a_ui) {
  game::RegisterIdleDropTemplates();
  game::RegisterPetScreenTemplates();
  game::RegisterPetExplosionTemplate();

  game::IdleDropController* idle =
      engine::SceneObject::Create("IdleDrop", &a_modeRoot)->AddComponent<game::IdleDropController>();
  ConfigureIdleDrop(*idle);
  game::PetController* petController = engine::SceneObject::Create("Pet", &a_modeRoot)->AddComponent<game::PetController>();
  petController->m_pet = MakePet();
  petController->m_explosionPrefab = game::PET_EXPLOSION_PREFAB;

  engine::SceneObject* safeArea = a_ui.m_safeArea.Get();
  if (!safeArea) return;
  // The idle button at the right of the battle, below the missions button in the corner so a
  // click meant for one never lands on the other; under every popup of the main screen.
  if (engine::SceneObject* battle = safeArea->FindChild("BattleArea")) {
    game::UIIdleDropButton* button =
        game::BuildIdleDropButton(*battle, 1080.0f - 24.0f - 176.0f, kUpperPanelBottom - kPanelsTop - 154.0f - 24.0f - 176.0f);
    // Its badge tells that a collection waits.
    if (button) game::AttachNotificationBubble<game::UINotificationBubble_Drops>(button->Owner());
  }
  if (engine::SceneObject* panel = MenuPanel(a_ui, game::EMenuPanelTypes::PET)) {
    if (engine::SceneObject* content = panel->FindChild("Content")) game::BuildPetScreen(*content);
  }
  game::UIIdleDrop* idleWindow = game::BuildIdleDropWindow(*safeArea);
  AddBundleOffer(*idleWindow);
  PutBeforeToasts(idleWindow->Owner(), *safeArea);
  a_ui.m_idleDrop = game::InterfaceRef<game::IToggleScreen>(idleWindow);
  game::UIPetSkillsInfo* skillsInfo = game::BuildPetSkillsInfo(*safeArea);
  PutBeforeToasts(skillsInfo->Owner(), *safeArea);
  a_ui.m_petSkillsInfo = game::InterfaceRef<game::IToggleScreen>(skillsInfo);
}

}  // namespace app
