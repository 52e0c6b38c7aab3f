/*
 * Builds the floating number's object tree in code and registers that builder under an asset
 * address. The registration and the pool entry both take the address from
 * DeltaScoreTemplateAddress, so they cannot drift apart. The pool entry only names the address, so
 * the builder has to be registered before anything is instantiated from it.
 */
#include "game/battle/effects/effect_templates.h"

#include "framework/pool/pool_object.h"
#include "game/battle/effects/delta_score_visual.h"
#include "game/core/constants/constants.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/ui_rect.h"

namespace game {
namespace {

// At this scale the 400 by 100 root rectangle covers 4 by 1 world units.
constexpr float kCanvasScale = 0.01f;
// A little longer than the default number's move, so that it has faded before it goes.
constexpr float kLifetime = 1.1f;
constexpr int kPoolSize = 24;

void BuildDeltaScore(engine::SceneObject& a_root) {
  a_root.AddComponent<Ferrule::PoolObject>()->lifetime = kLifetime;
  a_root.AddComponent<engine::UiRect>()->SetSizeOffset({400.0f, 100.0f});
  auto* canvas = a_root.AddComponent<engine::Canvas>();
  canvas->SetSpace(engine::Canvas::Space::World);
  a_root.GetTransform().SetLocalScale({kCanvasScale, kCanvasScale, 1.0f});

  engine::SceneObject* mover = engine::SceneObject::Create("Tween", &a_root);
  auto* rect = mover->AddComponent<engine::UiRect>();
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  // Zero scale keeps the label invisible until a show scales the mover up.
  mover->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
  auto* label = mover->AddComponent<engine::Label>();
  label->SetBold(true);
  label->SetFontSize(48.0f);
  label->SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  label->SetRaycastTarget(false);

  // The visual sits on the root but moves the child, so the world position given to the root stays
  // untouched by the animation.
  auto* visual = a_root.AddComponent<DeltaScoreVisual>();
  visual->m_deltaText = label;
  visual->m_tweenTransform = mover;
}

}  // namespace

std::string DeltaScoreTemplateAddress() { return "Assets/_Orvane/Prefabs/VFX/" + std::string(Constants::VFX::DELTA_SCORE) + ".prefab"; }

void RegisterEffectTemplates() { engine::Templates::Register(DeltaScoreTemplateAddress(), BuildDeltaScore); }

Ferrule::TheObjectPool::Pool DeltaScorePool() {
  return Ferrule::TheObjectPool::Pool{Constants::VFX::DELTA_SCORE, {DeltaScoreTemplateAddress()}, kPoolSize,
                                      Ferrule::EResizePolicy::REUSE};
}

}  // namespace game
