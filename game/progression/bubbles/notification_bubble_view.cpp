/*
 * Builds the visible badge: an image object under the button and, stretched over it, a child with
 * the "!". The outer object is returned to carry the bubble, so switching it off hides the mark
 * too.
 */
#include "game/progression/bubbles/notification_bubble_view.h"

#include <string>

#include "game/core/art/art_paths.h"
#include "platform/engine/render/sprite_cache.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/ui_rect.h"

namespace game {

engine::SceneObject* MakeNotificationBadge(engine::SceneObject& a_button, engine::Vec2 a_offset) {
  engine::SceneObject* badge = engine::SceneObject::Create("NotificationBubble", &a_button);
  engine::UiRect* rect = badge->AddComponent<engine::UiRect>();
  // Both anchors sit on the button's upper-right corner, so with the centred pivot an offset of
  // {-20, -20} puts the badge's middle 20 units left of and below it.
  rect->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeOffset({kNotificationBubbleSize, kNotificationBubbleSize});
  rect->SetAnchoredPosition(a_offset);
  engine::Image* image = badge->AddComponent<engine::Image>();
  image->SetSprite(engine::SpriteCache::Shared().Load(std::string(ArtPaths::UI_KIT_FOLDER) + "marks/badge.png"));
  // Image and label both ignore raycasts, so a press on the badge can reach the button.
  image->SetRaycastTarget(false);

  engine::SceneObject* mark = engine::SceneObject::Create("Mark", badge);
  engine::UiRect* markRect = mark->AddComponent<engine::UiRect>();
  markRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  markRect->SetSizeOffset({0.0f, 0.0f});
  engine::Label* label = mark->AddComponent<engine::Label>();
  label->SetText("!");
  label->SetFontSize(kNotificationBubbleSize * 0.7f);
  label->SetBold(true);
  label->SetColor(engine::Color::White());
  label->SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  label->SetRaycastTarget(false);
  return badge;
}

}  // namespace game
