#pragma once
// UIPetSkillsInfoEntry: one row of the pet skills window: the skill's icon, its title
// "SID_" + key + "_TITLE" and its description "SID_" + key + "_DESC", key being the skill
// item's type and id.

#include "framework/items/item.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class UIPetSkillsInfoEntry : public engine::Component {
 public:
  engine::Ref<engine::Image> m_icon;
  engine::Ref<engine::Label> m_title;
  engine::Ref<engine::Label> m_description;

  void BeginPlay(const Ferrule::Item& a_item);
};

}  // namespace game
