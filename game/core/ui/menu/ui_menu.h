#pragma once
// UIMenu: the bottom menu of the main screen. It owns the panels and buttons found under two
// holders, shows one panel at a time by sliding it in from the side of its button while every
// other panel slides out the other way, switches the buttons' looks, and raises
// e_onPanelShowFinish each time a panel has finished sliding in.
//
// Rules callers rely on:
// - BeginPlay(a_defaultPanel) collects the direct children of the two holders that carry a
//   panel or a button (in child order), begins them and shows the default panel, which enters
//   from the right. Any feature switches panels with OnMenuButtonClick (UIMain::ToggleMenu).
// - A panel of a lower type than the current one enters from the left and the others leave
//   to the right; otherwise the reverse. Asking for the current panel again changes no panel
//   and raises nothing, but the buttons re-run their animations.
// - e_onPanelShowFinish is raised once per completed slide-in, about 0.25 s after the click.
// - The current type survives EndPlay.

#include <vector>

#include "game/core/ui/menu/menu_panel_types.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/math.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/events/event.h"

namespace game {

class UIMenuButton;
class UIMenuPanel;

class UIMenu : public engine::Component {
 public:
  using EMenuPanelTypes = game::EMenuPanelTypes;

  engine::Event<EMenuPanelTypes> e_onPanelShowFinish;
  engine::Ref<engine::SceneObject> m_panelsHolder;   // its direct children carry the panels
  engine::Ref<engine::SceneObject> m_buttonsHolder;  // its direct children carry the buttons

  void BeginPlay(EMenuPanelTypes a_defaultPanel);
  void EndPlay();
  // The click of every menu button.
  void OnMenuButtonClick(EMenuPanelTypes a_type);
  void ShowMenuPanel(EMenuPanelTypes a_type, bool a_hideAnother);
  // Hides every panel but the one of a_typeToShow towards a_hideTo.
  void HideAllPanels(engine::Vec2 a_hideTo, EMenuPanelTypes a_typeToShow);
  void SetActiveStateForClickedButton(EMenuPanelTypes a_type);
  // The first panel of the type, or null.
  UIMenuPanel* GetMenuPanelByType(EMenuPanelTypes a_type) const;
  // The first button of the type, or null with an error logged.
  UIMenuButton* GetMenuButtonByType(EMenuPanelTypes a_type) const;
  void InitReferences();
  void ToggleSubsToPanelEvents(bool a_on);

  EMenuPanelTypes CurrentType() const { return m_currentType; }
  const std::vector<engine::Ref<UIMenuPanel>>& Panels() const { return m_menuPanels; }
  const std::vector<engine::Ref<UIMenuButton>>& Buttons() const { return m_menuButtons; }

 private:
  void OnPanelShowStart(EMenuPanelTypes a_type);
  void OnPanelShowFinish(EMenuPanelTypes a_type);

  std::vector<engine::Ref<UIMenuPanel>> m_menuPanels;
  std::vector<engine::Ref<UIMenuButton>> m_menuButtons;
  EMenuPanelTypes m_currentType = EMenuPanelTypes::NONE;
};

}  // namespace game
