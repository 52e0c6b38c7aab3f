/*
 * Draws a tab by comparing its type with the active one and reports clicks to the callback. A
 * click does not change the look by itself; that takes a Refresh.
 */
#include "game/economy/shop/ui_shop_tab_button.h"

#include "framework/extensions/extension_methods.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"

namespace game {

void UIShopTabButton::Refresh(EType a_activeTab) {
  const int index = a_activeTab == m_type ? 0 : 1;
  if (engine::Image* background = m_backgorund.Get()) {
    background->SetSprite(Ferrule::ExtensionMethods::GetSafe(m_sprites, index));
  }
  // A color list too short for the index leaves the title as it was.
  if (engine::Label* title = m_title.Get(); title && index < static_cast<int>(m_textColors.size())) {
    title->SetColor(m_textColors[static_cast<std::size_t>(index)]);
  }
}

void UIShopTabButton::OnButtonClick() {
  // Copied: the callback may replace itself.
  if (const ClickCallback callback = m_clickCallback) callback(m_type);
}

}  // namespace game
