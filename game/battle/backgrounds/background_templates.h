#pragma once
// The background templates of the fifteen environments, one at Environment::BackgroundAddress
// of each: a root at the line the units walk on with one child per layer of the art's layer
// table (in drawing order, the sky first), each layer three copies of its picture side by
// side on the sorting layer "Background", so that sliding a layer by up to one picture width
// either way never shows a gap.
//
// Rules: the scroller that moves the layers is added by a_addScroller (called with the root
// and its layers); without one the templates carry none and the switcher drops them. A
// missing or unreadable layer table logs an error and registers nothing.

#include <functional>
#include <vector>

#include "game/core/art/art_paths.h"

namespace engine {
class SceneObject;
}

namespace game {

using BackgroundScrollerBuilder =
    std::function<void(engine::SceneObject& a_root, const std::vector<ArtPaths::BackgroundLayer>& a_layers)>;

void RegisterBackgroundTemplates(BackgroundScrollerBuilder a_addScroller = {});

// The game's scroller (a BackgroundScrollerBuilder): a ScrollBackgroundCtrl on a_root that
// slides every layer by its scroll speed per stage and lets the layer named "sky" drift on
// its own by its speed a second.
void AddBackgroundScroller(engine::SceneObject& a_root, const std::vector<ArtPaths::BackgroundLayer>& a_layers);

}  // namespace game
