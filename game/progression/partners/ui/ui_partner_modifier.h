#pragma once
// UIPartnerModifier: one row of what a partner gives: an icon, a name and a value (which may
// carry the next level's value in colour).

#include "game/core/statics/orvane_statics.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace engine {
class Label;
}

namespace game {

class UIPartnerModifier : public engine::Component {
 public:
  engine::Ref<engine::Label> m_icon;
  engine::Ref<engine::Label> m_title;
  engine::Ref<engine::Label> m_value;

  void Refresh(const OrvaneStatics::BonusTexts& a_texts);
};

}  // namespace game
