/*
 * A tab compares the active kind it is handed with its own and shows or hides its selection images
 * to match, so every tab of a row needs the same Refresh call when the active one changes.
 */
#include "game/progression/partners/ui/ui_partners_tab_button.h"

#include "framework/extensions/extension_methods.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"

namespace game {

void UIPartnersTabButton::Refresh(EType a_activeType) {
  const bool active = a_activeType == m_type;
  for (const engine::Ref<engine::Image>& image : m_selectedImages) {
    if (engine::Image* live = image.Get()) live->Owner().SetActive(active);
  }
  // An empty colour list leaves the title's colour as it is.
  if (engine::Label* title = m_title.Get(); title && !m_textColors.empty()) {
    title->SetColor(Ferrule::ExtensionMethods::GetSafe(m_textColors, active ? 0 : 1));
  }
}

void UIPartnersTabButton::OnButtonClick() {
  if (m_clickCallback) m_clickCallback(m_type);
}

}  // namespace game
