/*
 * Closes the settings popup from its button or the back key, and opens the privacy policy page.
 * Clicks are bound from creation to destruction, but the back request just from enabling to
 * disabling, so a hidden popup does not answer it. Closing goes through UIMain, which calls Toggle
 * here.
 */
#include "game/core/ui/settings/ui_settings.h"

#include "framework/utils/utils.h"
#include "game/core/ui/shell/ui_main.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/selectable.h"

namespace game {

void UISettings::Toggle(bool a_on) { Owner().SetActive(a_on); }

void UISettings::OnCreate() {
  if (engine::Button* close = m_closeButton.Get()) close->e_onClick.Add(this, &UISettings::OnCloseClick);
  if (engine::Button* privacy = m_privacyPolicyButton.Get()) {
    privacy->e_onClick.Add(this, &UISettings::OnPrivacyPolicyClick);
  }
}

void UISettings::OnEnable() { engine::Runtime::Current().e_onBackRequested.Add(this, &UISettings::OnCloseClick); }

void UISettings::OnDisable() { engine::Runtime::Current().e_onBackRequested.Remove(this, &UISettings::OnCloseClick); }

// Undoes OnCreate; a button that is already gone is skipped.
void UISettings::OnDestroy() {
  if (engine::Button* close = m_closeButton.Get()) close->e_onClick.Remove(this, &UISettings::OnCloseClick);
  if (engine::Button* privacy = m_privacyPolicyButton.Get()) {
    privacy->e_onClick.Remove(this, &UISettings::OnPrivacyPolicyClick);
  }
}

void UISettings::OnCloseClick() { UIMain::ToggleSettings(false); }

void UISettings::OnPrivacyPolicyClick() { Ferrule::Utils::OpenURL(m_privacyPolicyUrl); }

}  // namespace game
