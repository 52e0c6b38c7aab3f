/*
 * Builds a price label in code: a pill image on the given object, a text child stretched over it,
 * and the UICheckItemCost that drives both. The returned component has its parts wired but no cost
 * yet, so the caller has to call Refresh on it before a price appears.
 */
#include "game/economy/cost/cost_label_parts.h"

#include <string>

#include "game/core/art/art_paths.h"
#include "game/economy/cost/ui_check_item_cost.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/sprite_cache.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/ui_rect.h"

namespace game {
namespace {

engine::SpritePtr Pill(const char* a_name) {
  return engine::SpriteCache::Shared().Load(std::string(ArtPaths::UI_KIT_FOLDER) + "cost/" + a_name + ".png");
}

}  // namespace

UICheckItemCost* MakeCostLabel(engine::SceneObject& a_object, float a_fontSize) {
  engine::Image* pill = a_object.AddComponent<engine::Image>();
  pill->SetSprite(Pill("cost_0"));
  // Neither the pill nor the text takes the pointer, so a label laid over a button does not block
  // its clicks.
  pill->SetRaycastTarget(false);

  engine::SceneObject* textObject = engine::SceneObject::Create("Text", &a_object);
  engine::UiRect* rect = textObject->AddComponent<engine::UiRect>();
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect->SetSizeOffset({0.0f, 0.0f});
  // The pill's lit face sits above its shadow.
  rect->SetAnchoredPosition({0.0f, 3.0f});
  engine::Label* text = textObject->AddComponent<engine::Label>();
  text->SetFontSize(a_fontSize);
  text->SetBold(true);
  text->SetColor(engine::Color::White());
  text->SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  text->SetRaycastTarget(false);

  UICheckItemCost* cost = a_object.AddComponent<UICheckItemCost>();
  cost->m_background = pill;
  // The order is fixed by UICheckItemCost::Redraw, which takes index 0 when the price is
  // affordable and 1 when not.
  cost->m_backgroundSprites = {Pill("cost_0"), Pill("cost_1")};
  cost->m_costText = text;
  return cost;
}

}  // namespace game
