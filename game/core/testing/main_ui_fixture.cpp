/*
 * Adds a small interface root to the game core fixture and reads back the toasts it has shown.
 */
#include "game/core/testing/main_ui_fixture.h"

#include "framework/ui/ui_popup_message.h"
#include "framework/ui/ui_popups.h"
#include "game/core/constants/constants.h"
#include "game/core/ui/shell/ui_templates.h"
#include "platform/engine/ui/label.h"

namespace game::testing {

MainUiTest::MainUiTest() { RegisterMainUiTemplates(); }

UIMain* MainUiTest::BuildMainUI() {
  // Later calls return the same root, so a test and its helpers can both ask for it.
  if (m_ui) return m_ui.Get();
  engine::SceneObject* root = engine::SceneObject::Create("MainUI");
  Ferrule::UIPopUps* toasts = engine::SceneObject::Create("Toasts", root)->AddComponent<Ferrule::UIPopUps>();
  toasts->InfoPanelRef = Constants::Path::UI_POPUP_MESSAGE_PREFAB;
  UIMain* ui = root->AddComponent<UIMain>();
  ui->m_popUps = toasts;
  m_ui = ui;
  return ui;
}

std::vector<std::string> MainUiTest::ToastTexts() const {
  std::vector<std::string> texts;
  const UIMain* ui = m_ui.Get();
  if (!ui || !ui->m_popUps) return texts;
  for (const engine::Ref<Ferrule::UIPopupMessage>& toast : ui->m_popUps->InfoPanels()) {
    // Panels that are gone or have no description label are skipped, so the list can be shorter
    // than InfoPanels.
    if (toast && toast->Description) texts.push_back(toast->Description->Text());
  }
  return texts;
}

}  // namespace game::testing
