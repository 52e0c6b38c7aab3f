/*
 * Drives a set of panels and their buttons from one stored current type. A click travels from a
 * button's callback to OnMenuButtonClick, which switches the looks and then has ShowMenuPanel
 * slide the other panels out and the wanted one in. The panel's finish event comes back through a
 * subscription and is raised again as the menu's own. BeginPlay has to run first, since it fills
 * the lists that the other methods search; EndPlay keeps those lists.
 */
#include "game/core/ui/menu/ui_menu.h"

#include <fmt/format.h>

#include "game/core/ui/menu/ui_menu_button.h"
#include "game/core/ui/menu/ui_menu_panel.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/log/log.h"
#include "platform/engine/ui/ui_rect.h"

namespace game {
namespace {

// Looks at direct children only and skips those without a T; a null holder gives an empty list.
template <class T>
std::vector<engine::Ref<T>> ChildrenWith(const engine::Ref<engine::SceneObject>& a_holder) {
  std::vector<engine::Ref<T>> found;
  const engine::SceneObject* holder = a_holder.Get();
  if (!holder) return found;
  for (engine::SceneObject* child : holder->Children()) {
    if (T* component = child->GetComponent<T>()) found.emplace_back(component);
  }
  return found;
}

}  // namespace

void UIMenu::BeginPlay(EMenuPanelTypes a_defaultPanel) {
  InitReferences();
  for (const engine::Ref<UIMenuPanel>& panel : m_menuPanels) {
    if (panel) panel->BeginPlay();
  }
  // The callback captures a Ref instead of the bare pointer, so a click can check that the menu
  // still exists before calling it.
  const engine::Ref<UIMenu> self(this);
  for (const engine::Ref<UIMenuButton>& button : m_menuButtons) {
    if (!button) continue;
    button->BeginPlay([self](EMenuPanelTypes a_type) {
      if (UIMenu* menu = self.Get()) menu->OnMenuButtonClick(a_type);
    });
  }
  SetActiveStateForClickedButton(a_defaultPanel);
  ShowMenuPanel(a_defaultPanel, true);
  // After the first show: its slide-in still reports its finish, which comes frames later.
  ToggleSubsToPanelEvents(true);
}

void UIMenu::EndPlay() {
  ToggleSubsToPanelEvents(false);
  for (const engine::Ref<UIMenuPanel>& panel : m_menuPanels) {
    if (panel) panel->EndPlay();
  }
  for (const engine::Ref<UIMenuButton>& button : m_menuButtons) {
    if (button) button->EndPlay();
  }
}

void UIMenu::InitReferences() {
  m_menuPanels = ChildrenWith<UIMenuPanel>(m_panelsHolder);
  m_menuButtons = ChildrenWith<UIMenuButton>(m_buttonsHolder);
}

void UIMenu::OnMenuButtonClick(EMenuPanelTypes a_type) {
  SetActiveStateForClickedButton(a_type);
  ShowMenuPanel(a_type, true);
}

void UIMenu::ShowMenuPanel(EMenuPanelTypes a_type, bool a_hideAnother) {
  // On a fresh menu the current type is NONE, so asking for NONE also ends here and logs nothing.
  if (a_type == m_currentType) return;
  UIMenuPanel* panel = GetMenuPanelByType(a_type);
  // Tested before anything moves, so a type without a panel leaves the open panel and the current
  // type as they were.
  if (!panel) {
    engine::Log::Error(fmt::format("Panel with type {} is null!", NameOf(a_type)), this);
    return;
  }
  const engine::UiRect* rect = panel->GetComponent<engine::UiRect>();
  const float width = rect ? rect->Width() : 0.0f;
  // Has to be worked out before m_currentType changes. From SHOP (6) to PET (3), 3 < 6 starts the
  // pet at -width and sends the others to +width; from PET to SHOP the signs swap.
  const bool fromLeft = a_type < m_currentType;
  if (a_hideAnother) HideAllPanels({fromLeft ? width : -width, 0.0f}, a_type);
  // The start position is set outright, so a panel caught halfway through a slide jumps to its
  // entry side first.
  panel->GetTransform().SetLocalPosition({fromLeft ? -width : width, 0.0f, 0.0f});
  panel->Show({0.0f, 0.0f});
  // Updated at the start of the slide, not at its end, so a second click during the slide is
  // compared with the newest panel.
  m_currentType = a_type;
}

void UIMenu::HideAllPanels(engine::Vec2 a_hideTo, EMenuPanelTypes a_typeToShow) {
  // Panels that are already out are sent along too, which brings them to the side the open panel
  // leaves by.
  for (const engine::Ref<UIMenuPanel>& panel : m_menuPanels) {
    if (panel && panel->panelType != a_typeToShow) panel->Hide(a_hideTo);
  }
}

void UIMenu::SetActiveStateForClickedButton(EMenuPanelTypes a_type) {
  for (const engine::Ref<UIMenuButton>& button : m_menuButtons) {
    if (button) button->SetActive(button->panelType == a_type);
  }
}

UIMenuPanel* UIMenu::GetMenuPanelByType(EMenuPanelTypes a_type) const {
  for (const engine::Ref<UIMenuPanel>& panel : m_menuPanels) {
    if (panel && panel->panelType == a_type) return panel.Get();
  }
  return nullptr;
}

UIMenuButton* UIMenu::GetMenuButtonByType(EMenuPanelTypes a_type) const {
  for (const engine::Ref<UIMenuButton>& button : m_menuButtons) {
    if (button && button->panelType == a_type) return button.Get();
  }
  engine::Log::Error(fmt::format("Button with type {} is null!", NameOf(a_type)), this);
  return nullptr;
}

void UIMenu::ToggleSubsToPanelEvents(bool a_on) {
  for (const engine::Ref<UIMenuPanel>& panel : m_menuPanels) {
    UIMenuPanel* live = panel.Get();
    if (!live) continue;
    if (a_on) {
      live->e_onShowStart.Add(this, &UIMenu::OnPanelShowStart);
      live->e_onShowFinish.Add(this, &UIMenu::OnPanelShowFinish);
    } else {
      live->e_onShowStart.Remove(this, &UIMenu::OnPanelShowStart);
      live->e_onShowFinish.Remove(this, &UIMenu::OnPanelShowFinish);
    }
  }
}

void UIMenu::OnPanelShowStart(EMenuPanelTypes /*a_type*/) {}

// Listeners subscribe once to the menu and need not know the single panels.
void UIMenu::OnPanelShowFinish(EMenuPanelTypes a_type) { e_onPanelShowFinish.Raise(a_type); }

}  // namespace game
