#pragma once
// UISettingsToggle: one switch of the settings popup: sound effects, music or vibration. A
// click turns the setting off when it is on and on (to full volume) when it is off, and the
// icon shows the new state.
//
// Where each setting lives: the stored volumes "SOUND_VOLUME" and "BG_MUSIC_VOLUME" (on while
// above 0, default 1), changed through the sound manager, which stores them only while it
// exists; vibration is the game instance's haptics flag (stored as "HAPTIC").

#include <vector>

#include "framework/ui/ui_button_click.h"
#include "platform/engine/core/math.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/render/sprite.h"

namespace engine {
class Image;
}

namespace game {

class UISettingsToggle : public Ferrule::UIButtonClick {
 public:
  enum class ESettingsToggle { NONE = 0, SFX = 1, MUSIC = 2, VIBRO = 3 };

  ESettingsToggle m_toggle = ESettingsToggle::NONE;
  engine::Ref<engine::Image> m_icon;
  // Icons of the on and off states, indexed by the numeric value of m_toggle.
  std::vector<engine::SpritePtr> m_onIcons;
  std::vector<engine::SpritePtr> m_offIcons;
  // 0 tints the icon when on, 1 when off.
  std::vector<engine::Color> m_onOffColors;

  // Whether the setting is on now.
  bool CurrentValue() const;
  // Flips the setting and shows the state it is in afterwards.
  void Toggle();
  // Shows a state; a kind without an icon keeps its look.
  void Refresh(bool a_on);

 protected:
  void OnEnableRoutine() override;
  void OnButtonClick() override { Toggle(); }
};

}  // namespace game
