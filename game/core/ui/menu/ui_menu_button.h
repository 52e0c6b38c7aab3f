#pragma once
// UIMenuButton: one button of the bottom menu. Its click asks the menu for its panel; the
// menu switches every button between the active look (raised, larger, highlighted, titled)
// and the inactive one. Each pair of values holds the active value first, the inactive one
// second.
//
// Rules: BeginPlay finds the engine button on the button's own object and binds the click;
// EndPlay removes every click listener of that button.

#include <functional>

#include "game/core/ui/menu/menu_panel_types.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/math.h"
#include "platform/engine/core/ref.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class UIMenuButton : public engine::Component {
 public:
  using ClickCallback = std::function<void(EMenuPanelTypes)>;

  EMenuPanelTypes panelType = EMenuPanelTypes::NONE;
  engine::Ref<engine::SceneObject> m_transformMe;    // the part that scales and moves
  engine::Vec2 m_activeInactiveScales{1.0f, 1.0f};   // uniform scale
  engine::Vec2 m_activeInactiveYPos{0.0f, 0.0f};     // local height
  engine::Vec2 m_inOutAnimationDuration{0.2f, 0.2f};  // seconds, to active / to inactive
  engine::Ref<engine::SceneObject> m_background;     // highlight, shown only while active
  engine::Vec2 m_backgroundInOutScale{1.0f, 1.0f};
  engine::Ref<engine::Label> m_title;                 // faded in while active
  engine::Ref<engine::Button> m_button;
  ClickCallback m_clickCallback;

  void BeginPlay(ClickCallback a_clickCallback);
  void EndPlay();
  // Animates towards the active look (a_on) or the inactive one.
  void SetActive(bool a_on);
  void OnClick();
};

}  // namespace game
