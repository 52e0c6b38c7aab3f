#pragma once
// Small builders for the shop's and the offer popups' templates, on the portrait reference
// canvas (1080x1920, one unit a reference pixel), in the interface kit's look: light frames,
// dark ink text, coloured buttons.

#include <string>
#include <string_view>

#include "platform/engine/core/math.h"
#include "platform/engine/render/sprite.h"

namespace engine {
class Button;
class Image;
class Label;
class SceneObject;
class UiRect;
}  // namespace engine

namespace game::shop_ui {

inline constexpr engine::Color kInk{0.114f, 0.133f, 0.188f, 1.0f};     // every outline, texts on light frames
inline constexpr engine::Color kPaper{0.953f, 0.906f, 0.800f, 1.0f};   // texts on dark parts
inline constexpr engine::Color kMuted{0.70f, 0.68f, 0.66f, 1.0f};      // the amount before the bonus
inline constexpr engine::Color kAccent{0.85f, 0.25f, 0.20f, 1.0f};     // the first-purchase bonus
inline constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.6f};           // behind popups

// A sprite of the interface kit ("buttons/button_green").
engine::SpritePtr Kit(std::string_view a_path);
engine::SpritePtr Sprite(std::string_view a_address);

engine::UiRect* Rect(engine::SceneObject& a_object);
engine::UiRect* Fill(engine::SceneObject& a_object);
// A rectangle from its lower-left corner and size in the parent's rectangle.
engine::UiRect* Place(engine::SceneObject& a_object, float a_x, float a_y, float a_width, float a_height);
// A child placed from its lower-left corner.
engine::SceneObject* Child(engine::SceneObject& a_parent, const std::string& a_name, float a_x, float a_y, float a_width,
                           float a_height);
// A picture on the object; a_hits makes it a pointer target.
engine::Image* Picture(engine::SceneObject& a_object, engine::SpritePtr a_sprite, bool a_hits = false);
// A label on a child filling a_parent; with a_sid the text is a string id shown localized.
engine::Label* Text(engine::SceneObject& a_parent, const std::string& a_name, const std::string& a_text, float a_size,
                    engine::Color a_color, bool a_sid = false);
// A pressable picture with a click sound.
engine::Button* PictureButton(engine::SceneObject& a_parent, const std::string& a_name, engine::SpritePtr a_sprite, float a_x,
                              float a_y, float a_width, float a_height);

}  // namespace game::shop_ui
