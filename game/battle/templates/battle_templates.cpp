/*
 * Registers builder functions under template addresses; each one fills an empty root object with
 * components when its template is built. Unit builders share one base of attributes, team tag,
 * collider and health, then add what an enemy, a boss or the squad unit needs. The squad unit
 * builds its body in place under its visual object, while enemy and boss bodies are registered as
 * separate templates, one for each address the configuration names. Components are wired to each
 * other by direct references, so an object must be created before the field that points to it is
 * set.
 */
#include "game/battle/templates/battle_templates.h"

#include <set>

#include "framework/attributes/attribute_set.h"
#include "framework/components/team_tag.h"
#include "game/battle/guns/gun.h"
#include "game/battle/stages/stage.h"
#include "game/battle/templates/gun_templates.h"
#include "game/battle/stages/stage_controller.h"
#include "game/battle/ui/stage_display_builders.h"
#include "game/battle/units/health.h"
#include "game/battle/units/unit_enemy.h"
#include "game/battle/units/unit_move.h"
#include "game/battle/units/unit_player.h"
#include "game/battle/units/units_controller.h"
#include "game/battle/units/update_enemy_routine.h"
#include "game/battle/visuals/bone_rotate_toward_enemy.h"
#include "game/battle/visuals/unit_blink_on_attribute_change.h"
#include "game/battle/visuals/unit_visual_skins.h"
#include "game/core/art/art_paths.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/skeleton/bone_follower.h"
#include "platform/engine/skeleton/skeleton_component.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/ui_rect.h"

namespace game {
namespace {

// Seconds between the end of an enemy's play and its removal, for its death to be seen.
constexpr float kEnemyDestroyDelay = 0.6f;
// A world canvas unit is a hundredth of a world unit.
constexpr float kCanvasScale = 0.01f;
// Above the heads of the enemy and boss bodies.
constexpr float kEnemyHealthBarHeight = 1.45f;
constexpr float kBossHealthBarHeight = 2.2f;
// Seconds between two firing checks of a gun: volleys keep to their cooldown within this.
constexpr float kGunTickSeconds = 0.1f;
// Degrees a second a held gun turns toward its target.
constexpr float kGunTurnSpeed = 240.0f;
// Must match the bone's name in the squad unit's skeleton, since the follower looks it up by this
// text.
constexpr char kGunBone[] = "gun";
constexpr std::int32_t kHealth = static_cast<std::int32_t>(Constants::EAttributes::HEALTH);

// The offset lifts the box by half its height so that it stands on the feet at the origin: a size
// of 0.7 by 1.1 gets an offset of 0.55 and spans y from 0 to 1.1. As a trigger it reports overlaps
// without pushing bodies apart.
engine::BoxCollider2D* AddBodyCollider(engine::SceneObject& a_root, engine::Vec2 a_size) {
  auto* collider = a_root.AddComponent<engine::BoxCollider2D>();
  collider->SetTrigger(true);
  collider->SetSize(a_size);
  collider->SetOffset({0.0f, a_size.y * 0.5f});
  return collider;
}

// What every unit template has: attribute set, team tag, body collider, health and the
// object its visual goes under.
template <class U>
U* BuildUnitBase(engine::SceneObject& a_root, engine::Vec2 a_bodySize) {
  // Kept in a local because Health works on this same set through its m_attributes reference.
  auto* set = a_root.AddComponent<Ferrule::AttributeSet>();
  a_root.AddComponent<Ferrule::TeamTag>();
  engine::BoxCollider2D* collider = AddBodyCollider(a_root, a_bodySize);
  a_root.AddComponent<Health>()->m_attributes = set;
  U* unit = a_root.AddComponent<U>();
  unit->m_collider = collider;
  // Left empty here. The squad unit's builder fills it at once; for enemies nothing in their
  // template does.
  unit->m_visualParent = engine::SceneObject::Create("Visual", &a_root);
  return unit;
}

// U is the unit class to add. Enemy and boss go through the same steps and differ only in that
// class and in body size.
template <class U>
void BuildEnemy(engine::SceneObject& a_root, engine::Vec2 a_bodySize) {
  U* unit = BuildUnitBase<U>(a_root, a_bodySize);
  unit->m_destroyDelayInSeconds = kEnemyDestroyDelay;
  auto* blink = a_root.AddComponent<UnitBlinkOnAttributeChange>();
  // Only health is listed, so changes to other attributes cause no blink.
  blink->m_attributesOfInterest = {kHealth};
  blink->m_blinkColor = engine::Color{1.0f, 0.45f, 0.45f, 1.0f};
  unit->m_blinkOnAttributeChange = InterfaceRef<IHitBlink>(blink);
  // Out of reach until its stage has arrived.
  unit->m_collider->SetEnabled(false);
}

// Works in dependency order: the body first, since the gun holder needs its skeleton, then the
// holder, and last the gun, which refers to both.
void BuildPlayerUnit(engine::SceneObject& a_root) {
  auto* unit = BuildUnitBase<Unit_Player>(a_root, {0.7f, 1.1f});
  a_root.AddComponent<UnitMove>();
  a_root.AddComponent<UpdateEnemyRoutine>();
  engine::SceneObject* visualObject = unit->m_visualParent.Get();
  BuildUnitVisual(*visualObject, SquadUnitVisualAddress());
  // The lookup succeeds because BuildUnitVisual adds the skins variant for exactly this address;
  // with any other address it would add a plain UnitVisual.
  auto* visual = visualObject->GetComponent<UnitVisual_Skins>();
  unit->m_templateVisual = InterfaceRef<IUnitVisual>(visual);

  // The gun is held on the skeleton's gun bone and turns toward the enemy.
  engine::SceneObject* holder = engine::SceneObject::Create("GunHolder", &a_root);
  auto* follower = holder->AddComponent<engine::BoneFollower>();
  // The skeleton is set before the bone is chosen further down, because a bone name only has
  // meaning within a skeleton. Without a skeleton the holder stays unbound and no bone is
  // requested.
  follower->SetSkeleton(visual ? visual->Animation() : nullptr);
  auto* aim = holder->AddComponent<BoneRotateTowardEnemy>();
  aim->m_skeleton = visual ? visual->Animation() : nullptr;
  aim->m_boneFollower = follower;
  aim->m_adjustAngle = 0.0f;
  aim->m_rotateSpeed = kGunTurnSpeed;
  if (visual && visual->Animation()) follower->SetBone(kGunBone);

  Gun* gun = a_root.AddComponent<Gun>();
  gun->TickDeltaTimeInSec = kGunTickSeconds;
  gun->m_gunRotateTowardEnemy = aim;
  // The holder doubles as the muzzle, so the point moves with the bone and turns with the aim.
  gun->m_muzzle = holder;
  gun->m_unitVisual = visual;
  unit->m_gun = InterfaceRef<IGun>(gun);
}

// Builds the stage's fixed parts and hands each to the Stage component. All positions are local,
// so the whole layout moves with the root.
void BuildStage(engine::SceneObject& a_root) {
  Stage* stage = a_root.AddComponent<Stage>();
  engine::SceneObject* entrance = engine::SceneObject::Create("Entrance", &a_root);
  entrance->GetTransform().SetLocalPosition(StageLayout::kEntrance);
  stage->m_stageEntrance = entrance;

  engine::SceneObject* area = engine::SceneObject::Create("SpawnArea", &a_root);
  area->GetTransform().SetLocalPosition(StageLayout::kSpawnAreaCenter);
  auto* box = area->AddComponent<engine::BoxCollider2D>();
  // Centred on (2.7, 0.1), a size of 4.0 by 1.6 covers x from 0.7 to 4.7 and y from -0.7 to 0.9.
  box->SetSize(StageLayout::kSpawnAreaSize);
  // Only its bounds are read; it takes part in no contact.
  box->SetEnabled(false);
  stage->m_spawnArea = box;

  // Each stage has its own units controller, separate from the squad's.
  stage->m_units = engine::SceneObject::Create("Units", &a_root)->AddComponent<UnitsController>();

  engine::SceneObject* canvasObject = engine::SceneObject::Create("StageNumber", &a_root);
  // Sizes here are in canvas units: scaled by 0.01 below, 300 by 80 becomes 3.0 by 0.8 world
  // units.
  canvasObject->AddComponent<engine::UiRect>()->SetSizeOffset({300.0f, 80.0f});
  canvasObject->AddComponent<engine::Canvas>()->SetSpace(engine::Canvas::Space::World);
  canvasObject->GetTransform().SetLocalPosition(StageLayout::kStageNumber);
  canvasObject->GetTransform().SetLocalScale({kCanvasScale, kCanvasScale, 1.0f});
  engine::SceneObject* text = engine::SceneObject::Create("Text", canvasObject);
  auto* rect = text->AddComponent<engine::UiRect>();
  // Anchors from corner to corner stretch the text over the whole canvas rectangle, so centring
  // the label centres it on the canvas.
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  auto* label = text->AddComponent<engine::Label>();
  label->SetFontSize(48.0f);
  label->SetBold(true);
  label->SetColor(engine::Color{1.0f, 1.0f, 1.0f, 0.8f});
  label->SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  label->SetRaycastTarget(false);
  stage->m_stageNum = label;
}

// A health bar height of 0 or less adds no bar and no hit numbers.
void RegisterUnitVisual(const std::string& a_address, float a_healthBarHeight = 0.0f) {
  // Address and height are captured by value because the builder runs later, after the arguments
  // of this call are gone.
  engine::Templates::Register(a_address, [a_address, a_healthBarHeight](engine::SceneObject& a_root) {
    BuildUnitVisual(a_root, a_address);
    if (a_healthBarHeight > 0.0f) {
      AddUnitHealthBar(a_root, a_healthBarHeight);
      AddHitNumbers(a_root, a_healthBarHeight);
    }
  });
}

}  // namespace

// Serves both as a template address and as the key by which BuildUnitVisual recognises the skinned
// body, so both uses have to go through this function.
std::string SquadUnitVisualAddress() { return std::string(Constants::Path::UNIT_VISUAL_PREFABS_FOLDER) + "UnitVisual_Skins.prefab"; }

void BuildUnitVisual(engine::SceneObject& a_root, const std::string& a_address) {
  auto* skeleton = a_root.AddComponent<engine::SkeletonAnimation>();
  skeleton->SetSortingLayer(Constants::Layers::NAME_UNITS);
  UnitVisual* visual = a_address == SquadUnitVisualAddress() ? a_root.AddComponent<UnitVisual_Skins>() : a_root.AddComponent<UnitVisual>();
  // Assigned before loading, so the visual refers to its skeleton component even when the load
  // fails.
  visual->m_animation = skeleton;
  // When loading fails the object keeps its components but no animation is started.
  if (!skeleton->Load(ArtPaths::SkeletonOfVisualTemplate(a_address))) return;
  const std::string idle = std::string(Constants::Animation::EMPTY) + "_" + Constants::Animation::IDLE;
  // Track 0, looping, so the idle goes on until another animation replaces it.
  if (engine::AnimationState* state = skeleton->State()) state->SetAnimation(0, idle, true);
}

// Templates that need no configuration come first, so the early return below costs only the enemy
// and boss visuals.
void RegisterBattleTemplates() {
  RegisterGunTemplates();
  engine::Templates::Register(StageController::StageTemplateAddress(), BuildStage);
  engine::Templates::Register(UnitsController::TemplateAddress("Unit_Enemy"),
                              [](engine::SceneObject& a_root) { BuildEnemy<Unit_Enemy>(a_root, {0.8f, 1.1f}); });
  engine::Templates::Register(UnitsController::TemplateAddress("Unit_EnemyBoss"),
                              [](engine::SceneObject& a_root) { BuildEnemy<Unit_EnemyBoss>(a_root, {1.4f, 1.8f}); });
  engine::Templates::Register(UnitsController::TemplateAddress(Constants::Unit::PLAYER_PREFAB_NAME), BuildPlayerUnit);

  // The default height of 0 applies, so the squad's body gets neither bar nor hit numbers.
  RegisterUnitVisual(SquadUnitVisualAddress());
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  if (!configs || !configs->stageVisuals.data) return;
  // Several stage sets may name the same visual; the sets reduce each group to distinct addresses,
  // so an address is registered once per group.
  std::set<std::string> enemies;
  std::set<std::string> bosses;
  for (const StageVisualData& set : *configs->stageVisuals.data) {
    enemies.insert(set.unitsVisuals.begin(), set.unitsVisuals.end());
    bosses.insert(set.bossIds.begin(), set.bossIds.end());
  }
  // Enemies and bosses show their health bar above their heads once hurt.
  for (const std::string& address : enemies) RegisterUnitVisual(address, kEnemyHealthBarHeight);
  for (const std::string& address : bosses) RegisterUnitVisual(address, kBossHealthBarHeight);
}

}  // namespace game
