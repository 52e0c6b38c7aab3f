#pragma once
// UIPetActiveEffect: the badge of one running timed skill: its icon, a bar and a timer of
// the seconds left. The bar's range is the duration found when the badge first refreshes
// after being shown; at 0 the badge hides itself.
//
// Rules: BeginPlay gives it the skill's effect flag item ("PET_SKILL"/id), of which it keeps
// a copy. While enabled it refreshes on each change of "PET_SKILL_DURATION"/its id.

#include <cstdint>
#include <optional>

#include "framework/items/item.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace engine {
class Image;
class Label;
class Slider;
}  // namespace engine

namespace game {

class UIPetActiveEffect : public engine::Component {
 public:
  engine::Ref<engine::Image> m_image;
  engine::Ref<engine::Slider> m_slider;
  engine::Ref<engine::Label> m_timer;
  engine::Ref<engine::Image> m_fillBG;
  std::int32_t maxSliderValue = -1;  // -1 until a duration is taken

  const std::optional<Ferrule::Item>& MySkillItem() const { return m_skillItem; }

  void BeginPlay(const Ferrule::Item& a_skillItem);
  void Refresh();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t a_delta, bool a_newItem);
  std::optional<Ferrule::Item> m_skillItem;
};

}  // namespace game
