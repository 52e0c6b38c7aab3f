/*
 * Hooks the engine button on its own object to the ads facade, holding the click subscription from
 * creation to destruction.
 */
#include "publisher/consent/ui_ump_settings_button.h"

#include "platform/engine/core/scene_object.h"
#include "platform/engine/log/log.h"
#include "publisher/ads/ads_manager.h"

namespace publisher {

void UIUMPSettingsButton::OnCreate() {
  m_button = GetComponent<engine::Button>();
  if (engine::Button* button = m_button.Get()) {
    button->e_onClick.Add(this, &UIUMPSettingsButton::OnClick);
  } else {
    engine::Log::Warning("[Korvid] The privacy options button has no button beside it; it does nothing.", this);
  }
}

// Switching the owner off leaves the click subscription in place, so a later switch on needs no
// new hookup.
void UIUMPSettingsButton::OnEnable() { Owner().SetActive(AdsManager::IsGDPR()); }

void UIUMPSettingsButton::OnDestroy() {
  if (engine::Button* button = m_button.Get()) button->e_onClick.Remove(this, &UIUMPSettingsButton::OnClick);
}

void UIUMPSettingsButton::OnClick() { AdsManager::ShowCMPFlow(); }

}  // namespace publisher
