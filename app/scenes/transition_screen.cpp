/*
 * Stacks an image, a group and the loader on one object that fills its own canvas, and gives the
 * loader the group whose alpha it works with.
 */
#include "app/scenes/transition_screen.h"

#include "app/scenes/ui_building.h"
#include "app/scenes/visual_style.h"
#include "framework/ui/ui_loader_between.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/image.h"

namespace app {

Ferrule::UILoaderBetween* MakeTransitionScreen(bool a_shown) {
  engine::SceneObject* canvas = MakeScreenCanvas("TransitionCanvas", style::kTransitionCanvasOrder);
  engine::Image* cover = MakePanel(canvas, "TransitionScreen", style::kTransition);
  FillParent(cover->Owner());
  // While it shows, it takes the pointer: nothing under it can be pressed mid-change.
  cover->SetRaycastTarget(true);
  // Alpha and active state start in agreement: true gives 1 and an active cover, false gives 0 and
  // an inactive one.
  engine::UiGroup* group = cover->Owner().AddComponent<engine::UiGroup>();
  group->SetAlpha(a_shown ? 1.0f : 0.0f);
  Ferrule::UILoaderBetween* loader = cover->Owner().AddComponent<Ferrule::UILoaderBetween>();
  loader->m_canvasGroup = group;
  cover->Owner().SetActive(a_shown);
  return loader;
}

}  // namespace app
