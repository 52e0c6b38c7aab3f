/*
 * Switches a tab button between entry 0 and entry 1 of its sprite and colour lists, and forwards
 * clicks.
 */
#include "game/progression/upgrades/ui_upgrades_and_artifacts_tab_button.h"

namespace game {

void UIUpgradesAndArtifactsTabButton::Refresh(EType a_activeType) {
  const std::size_t index = a_activeType == m_type ? 1 : 0;
  if (engine::Image* background = m_background.Get()) {
    // With a single sprite listed, the inactive button still gets it, while the active one, index
    // 1, gets none.
    background->SetSprite(index < m_backgroundSprites.size() ? m_backgroundSprites[index] : nullptr);
  }
  const engine::Color color = index < m_textColors.size() ? m_textColors[index] : engine::Color::Clear();
  for (const engine::Ref<engine::Label>& text : m_texts) {
    if (engine::Label* live = text.Get()) live->SetColor(color);
  }
}

void UIUpgradesAndArtifactsTabButton::OnButtonClick() {
  // A copy: the callback may replace the one this button holds.
  const ClickCallback callback = m_clickCallback;
  if (callback) callback(m_type);
}

}  // namespace game
