/*
 * Picks entry 0 or 1 of the colour list once and gives it to whichever of the label and image is
 * set, so both match.
 */
#include "game/core/ui/widgets/ui_enable_disable_colors.h"

#include "framework/extensions/extension_methods.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"

namespace game {

void UIEnableDisableColors::Refresh(bool a_enable) {
  const engine::Color color = Ferrule::ExtensionMethods::GetSafe(m_enableDisableColors, a_enable ? 0 : 1);
  if (engine::Label* text = m_text.Get()) text->SetColor(color);
  if (engine::Image* image = m_image.Get()) image->SetColor(color);
}

}  // namespace game
