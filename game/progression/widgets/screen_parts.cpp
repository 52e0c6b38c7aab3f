/*
 * Builds widgets in layers: Area makes a placed object, Picture and Text put an image or a label
 * on one, and Pressable turns a picture into a button. Coordinates are a lower-left corner and a
 * size within the parent, which Place converts to the engine's anchors and pivot. Pictures and
 * labels ignore the pointer unless Pressable turns it on, so decoration does not block the buttons
 * beneath it.
 */
#include "game/progression/widgets/screen_parts.h"

#include "framework/locale/locale_text.h"
#include "game/core/art/art_paths.h"
#include "game/core/ui/widgets/ui_click_sound.h"
#include "platform/engine/render/sprite_cache.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_rect.h"

namespace game::screen_parts {

// The name may hold subfolders but no extension: "frames/popup" becomes the kit folder plus
// "frames/popup.png".
engine::SpritePtr UiKit(const std::string& a_name) {
  return engine::SpriteCache::Shared().Load(std::string(ArtPaths::UI_KIT_FOLDER) + a_name + ".png");
}

// Reuses the object's rectangle if it has one, so an object can be placed again without gaining a
// second.
engine::UiRect* Place(engine::SceneObject& a_object, float a_x, float a_y, float a_width, float a_height) {
  engine::UiRect* rect = a_object.GetComponent<engine::UiRect>();
  if (!rect) rect = a_object.AddComponent<engine::UiRect>();
  // With both anchors on the parent's lower-left corner the size offset is the whole size,
  // independent of the parent's.
  rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeOffset({a_width, a_height});
  // The pivot is the centre, so half the size is added to the corner: x 100 with width 40 gives
  // 120.
  rect->SetAnchoredPosition({a_x + a_width * 0.5f, a_y + a_height * 0.5f});
  return rect;
}

engine::UiRect* Fill(engine::SceneObject& a_object) {
  engine::UiRect* rect = a_object.GetComponent<engine::UiRect>();
  if (!rect) rect = a_object.AddComponent<engine::UiRect>();
  // The anchors span the parent, so a zero size offset means exactly its size, and the rectangle
  // follows when the parent is resized.
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect->SetSizeOffset({0.0f, 0.0f});
  rect->SetAnchoredPosition({0.0f, 0.0f});
  return rect;
}

engine::SceneObject* Area(engine::SceneObject* a_parent, const std::string& a_name, float a_x, float a_y, float a_width,
                          float a_height) {
  engine::SceneObject* object = engine::SceneObject::Create(a_name, a_parent);
  Place(*object, a_x, a_y, a_width, a_height);
  return object;
}

engine::Image* Picture(engine::SceneObject* a_parent, const std::string& a_name, engine::SpritePtr a_sprite, float a_x,
                       float a_y, float a_width, float a_height, engine::Color a_color) {
  engine::SceneObject* object = Area(a_parent, a_name, a_x, a_y, a_width, a_height);
  engine::Image* image = object->AddComponent<engine::Image>();
  image->SetSprite(std::move(a_sprite));
  image->SetColor(a_color);
  image->SetRaycastTarget(false);
  return image;
}

engine::Label* Text(engine::SceneObject* a_parent, const std::string& a_name, const std::string& a_text, float a_size,
                    engine::Color a_color, float a_x, float a_y, float a_width, float a_height, engine::HorizontalAlign a_align,
                    bool a_localized) {
  engine::SceneObject* object = Area(a_parent, a_name, a_x, a_y, a_width, a_height);
  engine::Label* label = object->AddComponent<engine::Label>();
  label->SetText(a_text);
  label->SetFontSize(a_size);
  label->SetBold(true);
  label->SetColor(a_color);
  label->SetAlignment(a_align, engine::VerticalAlign::Middle);
  label->SetRaycastTarget(false);
  // Added last, when the label already holds the string id to be translated.
  if (a_localized) object->AddComponent<Ferrule::LocaleText>();
  return label;
}

engine::Button* Pressable(engine::SceneObject* a_parent, const std::string& a_name, engine::SpritePtr a_sprite, float a_x,
                          float a_y, float a_width, float a_height) {
  engine::Image* image = Picture(a_parent, a_name, std::move(a_sprite), a_x, a_y, a_width, a_height);
  // Picture has just switched pointer hits off; without this the button would have no image to
  // catch a press.
  image->SetRaycastTarget(true);
  engine::SceneObject& object = image->Owner();
  engine::Button* button = object.AddComponent<engine::Button>();
  object.AddComponent<UIClickSound>();
  return button;
}

}  // namespace game::screen_parts
