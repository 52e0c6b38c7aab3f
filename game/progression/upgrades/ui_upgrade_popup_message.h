#pragma once
// UIUpgradePopupMessage: one animated stat-gain popup: a message (the stat's icon and gain)
// and the stat's name under it. Each Show fades it in while it grows from the resting to the
// peak scale, holds, then fades out while it shrinks back, over m_duration seconds.

#include <string_view>

#include "framework/ui/ui_popup_message.h"
#include "platform/engine/core/math.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/tween/tween.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/label.h"

namespace game {

class UIUpgradePopupMessage : public Ferrule::UIPopupMessage {
 public:
  // Scene data.
  engine::Ref<engine::UiGroup> m_canvasGroup;
  float m_duration = 1.2f;
  engine::Vec2 m_scale{1.0f, 1.1f};  // x resting, y peak
  engine::Ref<engine::Label> m_nameText;

  using Ferrule::UIPopupMessage::Show;
  // The name is shown only when not empty; the message stays up for a_delayBeforeHide.
  void Show(std::string_view a_message, std::string_view a_name, float a_delayBeforeHide);
  bool Animating() const { return m_sequence.IsActive(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void PlayAnimation();
  void StopAnimation();

  engine::Sequence m_sequence;
};

}  // namespace game
