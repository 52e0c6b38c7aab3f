#pragma once
// Small builders for the program's own screens on a screen canvas of the reference
// resolution (1080x1920, one unit a reference pixel).

#include <string>

#include "platform/engine/core/math.h"
#include "platform/engine/core/scene_object.h"

namespace engine {
class Image;
class Label;
class UiRect;
}  // namespace engine

namespace app {

// A top-level object with a screen canvas of that sort order.
engine::SceneObject* MakeScreenCanvas(const std::string& a_name, int a_sortOrder);
// A rectangle that fills its parent.
engine::UiRect* FillParent(engine::SceneObject& a_object);
// A rectangle from its lower-left corner and size in the parent's rectangle.
engine::UiRect* PlaceIn(engine::SceneObject& a_object, float a_x, float a_y, float a_width, float a_height);
// A child with a plain coloured image (no pointer hits).
engine::Image* MakePanel(engine::SceneObject* a_parent, const std::string& a_name, engine::Color a_color);
// A child label filling its parent, centred.
engine::Label* MakeText(engine::SceneObject* a_parent, const std::string& a_name, const std::string& a_text,
                        float a_size, engine::Color a_color);

}  // namespace app
