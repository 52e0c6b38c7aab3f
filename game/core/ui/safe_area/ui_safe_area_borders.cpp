/*
 * Turns the safe-area overlay on or off, looking it up when none is held.
 */
#include "game/core/ui/safe_area/ui_safe_area_borders.h"

#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene_object.h"

namespace game {

void UISafeAreaBorders::Toggle(bool a_on) {
  // Without a runtime there is no scene to search.
  if (!s_instance && engine::Runtime::Exists()) s_instance = engine::FindObjectOfType<UISafeAreaBorders>(true);
  if (UISafeAreaBorders* borders = s_instance.Get()) borders->Owner().SetActive(a_on);
}

}  // namespace game
