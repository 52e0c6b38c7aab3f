#pragma once
// UISafeAreaBorders marks the overlay that draws the borders of the safe area;
// UISafeAreaBordersToggle shows that overlay while the screen that carries it is shown.
//
// Rules: Toggle finds the overlay on first use (inactive objects included) and keeps it; with
// no overlay in the scene it does nothing.

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace game {

class UISafeAreaBorders : public engine::Component {
 public:
  inline static engine::Ref<UISafeAreaBorders> s_instance;

  static void Toggle(bool a_on);
};

class UISafeAreaBordersToggle : public engine::Component {
 protected:
  void OnEnable() override { UISafeAreaBorders::Toggle(true); }
  void OnDisable() override { UISafeAreaBorders::Toggle(false); }
};

}  // namespace game
