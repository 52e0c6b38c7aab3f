#pragma once
// UIPetSkillButton: one skill of the pet's skill row. It shows the skill's icon, a lock with
// the unlock level while the pet is below it, and while the skill cools down the cooling
// background, the seconds left and an icon filled by the share of the cooldown that passed.
// A click uses the skill, or says why it cannot.
//
// Rules: Refresh gives it its skill (a list item: id, amount = unlock level, max = cooldown
// in seconds), of which it keeps a copy. While enabled it follows the skill's cooldown item
// and every change of a "PET" item.

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/items/item.h"
#include "framework/ui/ui_button_click.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/render/sprite.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class UIPetSkillButton : public Ferrule::UIButtonClick {
 public:
  engine::Ref<engine::Image> m_blackIcon;
  engine::Ref<engine::Image> m_icon;  // filled radially while cooling down
  std::vector<engine::SpritePtr> m_skillIcons;  // by skill number
  engine::Ref<engine::Image> m_background;
  std::vector<engine::SpritePtr> m_bgSprites;  // 0 ready, 1 cooling down
  engine::Ref<engine::SceneObject> m_lockObject;
  engine::Ref<engine::Label> m_unlockAtText;
  engine::Ref<engine::Label> m_timer;

  const std::optional<Ferrule::Item>& MyItem() const { return m_item; }

  void Refresh(const Ferrule::Item& a_item);
  void RefreshLockObject();
  void RefreshIcon();
  void RefreshCooldown(std::int32_t a_remainedSeconds, std::int32_t a_max);
  // No skill, or the pet below its unlock level; also writes the unlock level.
  bool IsLocked();
  bool IsOnCooldown() const;
  // The same as a click by the player.
  void Click() { OnButtonClick(); }

 protected:
  void OnEnableRoutine() override;
  void OnDisableRoutine() override;
  void OnButtonClick() override;

 private:
  void OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t a_delta, bool a_newItem);
  std::optional<Ferrule::Item> m_item;
};

}  // namespace game
