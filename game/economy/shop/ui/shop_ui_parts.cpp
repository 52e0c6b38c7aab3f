/*
 * Wraps the engine's interface components in small helpers, so that a template builder can place
 * an object, give it a picture or label and make it pressable in a few calls. The position helpers
 * Fill and Place go through Rect, and the others build on them. The helpers return plain pointers
 * to components or objects that belong to the scene.
 */
#include "game/economy/shop/ui/shop_ui_parts.h"

#include "framework/locale/locale_text.h"
#include "game/core/art/art_paths.h"
#include "game/core/ui/widgets/ui_click_sound.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/sprite_cache.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_rect.h"

namespace game::shop_ui {

// Joins folder, path and extension with no separator of its own, so "cost/cost_0" becomes the kit
// folder followed by "cost/cost_0.png". Pass the path without an extension.
engine::SpritePtr Kit(std::string_view a_path) {
  return Sprite(std::string(ArtPaths::UI_KIT_FOLDER) + std::string(a_path) + ".png");
}

engine::SpritePtr Sprite(std::string_view a_address) { return engine::SpriteCache::Shared().Load(std::string(a_address)); }

// Reuses a rectangle the object already has, so Fill, Place and direct calls can follow one
// another on the same object.
engine::UiRect* Rect(engine::SceneObject& a_object) {
  engine::UiRect* rect = a_object.GetComponent<engine::UiRect>();
  return rect ? rect : a_object.AddComponent<engine::UiRect>();
}

// Anchors on opposite corners with a zero size offset make the rectangle follow its parent's size.
engine::UiRect* Fill(engine::SceneObject& a_object) {
  engine::UiRect* rect = Rect(a_object);
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeOffset({0.0f, 0.0f});
  rect->SetAnchoredPosition({0.0f, 0.0f});
  return rect;
}

// Anchors and pivot share the lower-left corner, which makes a_x and a_y plain distances from the
// parent's corner.
engine::UiRect* Place(engine::SceneObject& a_object, float a_x, float a_y, float a_width, float a_height) {
  engine::UiRect* rect = Rect(a_object);
  rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  rect->SetPivot({0.0f, 0.0f});
  rect->SetSizeOffset({a_width, a_height});
  rect->SetAnchoredPosition({a_x, a_y});
  return rect;
}

engine::SceneObject* Child(engine::SceneObject& a_parent, const std::string& a_name, float a_x, float a_y, float a_width,
                           float a_height) {
  engine::SceneObject* object = engine::SceneObject::Create(a_name, &a_parent);
  Place(*object, a_x, a_y, a_width, a_height);
  return object;
}

engine::Image* Picture(engine::SceneObject& a_object, engine::SpritePtr a_sprite, bool a_hits) {
  engine::Image* image = a_object.AddComponent<engine::Image>();
  image->SetSprite(std::move(a_sprite));
  image->SetRaycastTarget(a_hits);
  return image;
}

// The label gets a child object of its own, so it can lie over a picture on a_parent. Text is
// centred, and callers that need another alignment set it afterwards.
engine::Label* Text(engine::SceneObject& a_parent, const std::string& a_name, const std::string& a_text, float a_size,
                    engine::Color a_color, bool a_sid) {
  engine::SceneObject* object = engine::SceneObject::Create(a_name, &a_parent);
  Fill(*object);
  engine::Label* label = object->AddComponent<engine::Label>();
  label->SetText(a_text);
  label->SetFontSize(a_size);
  label->SetBold(true);
  label->SetColor(a_color);
  label->SetWrap(true);
  label->SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  // The label covers its parent, so as a pointer target it would take presses meant for the button
  // beneath.
  label->SetRaycastTarget(false);
  if (a_sid) object->AddComponent<Ferrule::LocaleText>();
  return label;
}

engine::Button* PictureButton(engine::SceneObject& a_parent, const std::string& a_name, engine::SpritePtr a_sprite, float a_x,
                              float a_y, float a_width, float a_height) {
  engine::SceneObject* object = Child(a_parent, a_name, a_x, a_y, a_width, a_height);
  Picture(*object, std::move(a_sprite), true);
  engine::Button* button = object->AddComponent<engine::Button>();
  object->AddComponent<UIClickSound>();
  return button;
}

}  // namespace game::shop_ui
