/*
 * Hooks a click handler onto the button found on the same object when enabled and takes that
 * handler off when disabled, so repeated cycles still leave one sound per click.
 */
#include "game/core/ui/widgets/ui_click_sound.h"

#include "framework/audio/audio.h"
#include "game/core/constants/constants.h"
#include "platform/engine/ui/selectable.h"

namespace game {

void UIClickSound::OnEnable() {
  m_button = GetComponent<engine::Button>();
  if (engine::Button* button = m_button.Get()) button->e_onClick.Add(this, &UIClickSound::OnClick);
}

void UIClickSound::OnDisable() {
  if (engine::Button* button = m_button.Get()) button->e_onClick.Remove(this, &UIClickSound::OnClick);
}

void UIClickSound::OnClick() { Ferrule::Audio::PlaySound(Constants::Sounds::CLICK, -1, Ferrule::Audio::ESFXType::UI); }

}  // namespace game
