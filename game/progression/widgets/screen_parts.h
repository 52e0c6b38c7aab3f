#pragma once
// Small builders for the progression's screens on the 1080x1920 reference canvas: placed
// rectangles, pictures of the interface kit, labels and pressable pictures, in the
// interface's colours (one ink outline colour, paper texts on dark blue-grey panels).

#include <string>

#include "platform/engine/core/math.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/ui/label.h"

namespace engine {
class Button;
class Image;
class UiRect;
}  // namespace engine

namespace game::screen_parts {

inline constexpr engine::Color kInk{0.114f, 0.133f, 0.188f, 1.0f};          // #1d2230
inline constexpr engine::Color kUiDark{0.137f, 0.165f, 0.239f, 1.0f};       // #232a3d
inline constexpr engine::Color kUiPanel{0.184f, 0.220f, 0.322f, 1.0f};      // #2f3852
inline constexpr engine::Color kUiPanelLight{0.275f, 0.322f, 0.478f, 1.0f}; // #46527a
inline constexpr engine::Color kPaper{0.953f, 0.906f, 0.800f, 1.0f};        // #f3e7cc
inline constexpr engine::Color kAccent{0.310f, 0.702f, 0.749f, 1.0f};       // #4fb3bf
inline constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.6f};                // behind popups

// A picture of the interface kit by its name under the kit's folder ("frames/popup").
engine::SpritePtr UiKit(const std::string& a_name);
// A rectangle from its lower-left corner and size in the parent's rectangle.
engine::UiRect* Place(engine::SceneObject& a_object, float a_x, float a_y, float a_width, float a_height);
engine::UiRect* Fill(engine::SceneObject& a_object);
engine::SceneObject* Area(engine::SceneObject* a_parent, const std::string& a_name, float a_x, float a_y, float a_width,
                          float a_height);
// A picture that takes no pointer hits; a null sprite draws a rectangle of a_color.
engine::Image* Picture(engine::SceneObject* a_parent, const std::string& a_name, engine::SpritePtr a_sprite, float a_x,
                       float a_y, float a_width, float a_height, engine::Color a_color = engine::Color::White());
// A bold label; with a_localized its text is a string id shown in the player's language.
engine::Label* Text(engine::SceneObject* a_parent, const std::string& a_name, const std::string& a_text, float a_size,
                    engine::Color a_color, float a_x, float a_y, float a_width, float a_height,
                    engine::HorizontalAlign a_align = engine::HorizontalAlign::Center, bool a_localized = false);
// A pressable picture with the click sound; its image catches the pointer.
engine::Button* Pressable(engine::SceneObject* a_parent, const std::string& a_name, engine::SpritePtr a_sprite, float a_x,
                          float a_y, float a_width, float a_height);

}  // namespace game::screen_parts
