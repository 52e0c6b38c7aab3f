#pragma once
// UIPartnersListEntry: the card of one partner in a row of cards: its icon (dimmed while not
// owned), its rarity colours and its level. The selected card's background sits higher.
//
// Rules: BeginPlay once with the record, which the card copies; Refresh redraws it from the
// stores. A click reports the card to the callback given at BeginPlay.

#include <functional>
#include <optional>
#include <vector>

#include "framework/ui/ui_button_click.h"
#include "game/core/configs/config_partners.h"
#include "platform/engine/core/math.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/tween/tween.h"

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace game {

class UIPartnersListEntry : public Ferrule::UIButtonClick {
 public:
  static constexpr float kSelectionSeconds = 0.3f;

  engine::Ref<engine::Image> m_background;
  engine::Ref<engine::Image> m_coloredMask;
  std::vector<engine::Ref<engine::Image>> m_borders;
  engine::Ref<engine::Image> m_icon;
  engine::Ref<engine::SceneObject> m_levelparent;
  engine::Ref<engine::Label> m_level;
  // The background's local vertical position: x when not selected, y when selected.
  engine::Vec2 m_selectedYPos{0.0f, 0.0f};
  engine::Color m_lockedColor{0.25f, 0.25f, 0.3f, 1.0f};
  std::optional<PartnerData> PData;
  std::function<void(UIPartnersListEntry*)> m_clickCallback;

  // Keeps a copy of the record, starts loading its icon and redraws.
  void BeginPlay(const PartnerData& a_data, std::function<void(UIPartnersListEntry*)> a_callback);
  void Refresh();
  // Moves the background to its selected place when a_selected is this card, else back.
  void UpdateSelectionState(const UIPartnersListEntry* a_selected);
  // The icon's colour: the locked colour, or white.
  void SetState(bool a_locked);
  // The rarity colours on the coloured mask and the borders.
  void RefreshBackgroundSprite();
  bool IsSelected() const { return m_selected; }

 protected:
  void OnButtonClick() override;

 private:
  bool m_selected = false;
  engine::Tween m_selectionTween;
};

}  // namespace game
