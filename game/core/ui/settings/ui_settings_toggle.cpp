/*
 * Reads, flips and draws the one setting that its kind selects. A click reads the current value,
 * asks the audio or the game instance for the opposite, and draws what it reads back. Enabling
 * draws without changing anything. No copy of the state is kept here.
 */
#include "game/core/ui/settings/ui_settings_toggle.h"

#include "framework/audio/audio.h"
#include "framework/extensions/extension_methods.h"
#include "game/core/launch/game_instance.h"
#include "platform/engine/ui/image.h"

namespace game {

bool UISettingsToggle::CurrentValue() const {
  switch (m_toggle) {
    case ESettingsToggle::SFX:
      return Ferrule::Audio::SFXVolume() > 0.0f;
    case ESettingsToggle::MUSIC:
      return Ferrule::Audio::BGMusicVolume() > 0.0f;
    case ESettingsToggle::VIBRO:
      return GameInstance::HapticEnabled();
    case ESettingsToggle::NONE:
      break;
  }
  // NONE reads as off.
  return false;
}

void UISettingsToggle::Toggle() {
  const bool on = CurrentValue();
  switch (m_toggle) {
    case ESettingsToggle::VIBRO:
      GameInstance::SetHapticEnabled(!on);
      break;
    case ESettingsToggle::MUSIC:
      Ferrule::Audio::SetMusicVolume(on ? 0.0f : 1.0f);
      break;
    case ESettingsToggle::SFX:
      Ferrule::Audio::SetSFXVolume(on ? 0.0f : 1.0f);
      break;
    case ESettingsToggle::NONE:
      break;
  }
  // The state read back, not the one asked for: without a sound manager the volumes stay as
  // they are, and the icon must not claim otherwise.
  Refresh(CurrentValue());
}

void UISettingsToggle::Refresh(bool a_on) {
  const int index = static_cast<int>(m_toggle);
  // SFX is 1, so it takes entry 1.
  engine::SpritePtr sprite = Ferrule::ExtensionMethods::GetSafe(a_on ? m_onIcons : m_offIcons, index);
  engine::Image* icon = m_icon.Get();
  // Without a sprite the colour stays too, so the two never disagree.
  if (!sprite || !icon) return;
  icon->SetSprite(std::move(sprite));
  icon->SetColor(Ferrule::ExtensionMethods::GetSafe(m_onOffColors, a_on ? 0 : 1));
}

void UISettingsToggle::OnEnableRoutine() {
  UIButtonClick::OnEnableRoutine();
  // The setting may have changed while the button was disabled.
  Refresh(CurrentValue());
}

}  // namespace game
