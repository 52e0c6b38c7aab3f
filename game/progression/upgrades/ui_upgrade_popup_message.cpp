/*
 * Drives a popup's fade and scale as one tween sequence. Show fills in the texts, then
 * PlayAnimation kills any running sequence and builds a new one, so a popup can be shown again
 * while still moving. Enabling puts it at rest and transparent; disabling kills the sequence.
 * Without a canvas group only the scale is animated.
 */
#include "game/progression/upgrades/ui_upgrade_popup_message.h"

#include <string>

#include "platform/engine/core/transform.h"
#include "platform/engine/tween/tweens.h"

namespace game {
namespace {

// Growing and shrinking each take this share: 0.4 + 0.2 + 0.4 fills the whole duration, or 0.48,
// 0.24 and 0.48 seconds of 1.2.
constexpr float kGrowShare = 0.4f;
constexpr float kHoldShare = 0.2f;

}  // namespace

void UIUpgradePopupMessage::OnEnable() {
  GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
  GetTransform().SetLocalScale({m_scale.x, m_scale.x, m_scale.x});
  if (engine::UiGroup* group = m_canvasGroup.Get()) group->SetAlpha(0.0f);
}

void UIUpgradePopupMessage::OnDisable() { StopAnimation(); }

void UIUpgradePopupMessage::Show(std::string_view a_message, std::string_view a_name, float a_delayBeforeHide) {
  if (engine::Label* name = m_nameText.Get()) {
    name->SetText(std::string(a_name));
    name->Owner().SetActive(!a_name.empty());
  }
  ShowMessage(a_message, a_delayBeforeHide);
  PlayAnimation();
}

void UIUpgradePopupMessage::StopAnimation() {
  if (m_sequence.IsActive()) m_sequence.Kill();
  m_sequence = engine::Sequence();
}

void UIUpgradePopupMessage::PlayAnimation() {
  StopAnimation();
  engine::UiGroup* group = m_canvasGroup.Get();
  if (group) group->SetAlpha(0.0f);
  const float d = m_duration;
  engine::Transform& transform = GetTransform();
  engine::Sequence sequence = engine::Tweens::NewSequence();
  sequence.Append(engine::Tweens::Scale(transform, m_scale.y, kGrowShare * d));
  if (group) sequence.Join(engine::Tweens::Fade(group, 1.0f, kGrowShare * d));
  sequence.AppendInterval(kHoldShare * d);
  sequence.Append(engine::Tweens::Scale(transform, m_scale.x, kGrowShare * d));
  if (group) sequence.Join(engine::Tweens::Fade(group, 0.0f, kGrowShare * d));
  sequence.SetTarget(this);
  // Runs on unscaled time, so slowing or pausing game time does not hold the popup up.
  sequence.SetUnscaled();
  m_sequence = sequence;
}

}  // namespace game
