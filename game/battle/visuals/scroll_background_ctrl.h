#pragma once
// ScrollBackgroundCtrl: scrolls the layered background of one environment. Each layer is a
// repeating picture drawn twice side by side under its layer object; MoveValue (raised by
// the background switcher by 1 for each stage moved) slides layer i by MoveValue ×
// ScrollSpeed[i] picture widths, while the sky drifts on its own in real time, also while
// the game is paused.
//
// Rules: one entry of ScrollSpeed and LayerWidth per layer of Background (missing entries
// count as 0); offsets grow to the left and wrap at one picture width. The background
// switcher moves it as its IScrollBackground.

#include <vector>

#include "game/battle/interfaces/scroll_background_interface.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace engine {
class SceneObject;
}

namespace game {

class ScrollBackgroundCtrl : public engine::Component, public IScrollBackground {
 public:
  // Template data.
  std::vector<engine::Ref<engine::SceneObject>> Background;
  std::vector<float> ScrollSpeed;
  std::vector<float> LayerWidth;  // world units of one picture of each layer
  engine::Ref<engine::SceneObject> Sky;
  float SkyWidth = 0.0f;
  float SkyScrollSpeed = 0.0f;

  float SkyMoveValue = 0.0f;

  // Stages moved, driven from outside (0 at start).
  float MoveValue() const override { return m_moveValue; }
  void SetMoveValue(float a_value) override { m_moveValue = a_value; }

  // The offset of layer i in picture widths (MoveValue × its speed).
  float LayerOffset(std::size_t a_layer) const;

 protected:
  void OnStart() override;
  void Update() override;

 private:
  float m_moveValue = 0.0f;
};

}  // namespace game
