/*
 * Shows a number that pops, drifts and fades, on an object used again and again. Show writes the
 * label, activates the object, stops the last show's tweens and starts new ones from a fresh scale
 * and position. OnDisable stops the tweens too, so none runs on in a pooled object.
 */
#include "game/battle/effects/delta_score_visual.h"

#include "framework/bignum/big_num_statics.h"
#include "framework/extensions/extension_methods.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/label.h"

namespace game {
namespace {

constexpr float kPunch = 0.25f;
constexpr float kPunchSeconds = 0.25f;

}  // namespace

std::string DeltaScoreVisual::Text(const DeltaScoreShowData& a_data) {
  if (a_data.delta == 0.0f) return a_data.postfix;
  // Only the plus is added here; a negative number gets no sign from this line.
  const std::string sign = a_data.delta > 0.0f ? "+" : "";
  return sign + Ferrule::BigNumStatics::ToUIString(a_data.delta) + a_data.postfix;
}

engine::Vec2 DeltaScoreVisual::Direction(std::int32_t a_index, std::int32_t a_amount) {
  const engine::Vec2 up{0.0f, 1.0f};
  if (a_amount <= 0) return up;
  const std::int32_t step = a_index % a_amount;  // keeps the sign of the index
  if (step <= 0) return up;
  // With 8 directions a step is 45 degrees: index 10 leaves step 2, so -90 degrees, which points
  // right. Index -3 leaves -3 and has already returned up.
  const float degrees = -360.0f / static_cast<float>(a_amount) * static_cast<float>(step);
  return Ferrule::ExtensionMethods::Rotate(up, degrees);
}

void DeltaScoreVisual::Show(const DeltaScoreShowData& a_data) {
  engine::Label* label = m_deltaText.Get();
  if (label) {
    label->SetText(Text(a_data));
    // Also brings back the alpha that the last show's fade took away.
    label->SetColor(a_data.color);
    label->SetFontSize(a_data.fontSize);
  }
  Owner().SetActive(true);

  const engine::Vec2 direction = Direction(a_data.index, DIR_AMOUNT) * a_data.radius;
  const engine::Vec3 away{direction.x, direction.y, 0.0f};
  // Outward runs from the centre to the rim, inward the other way; a radius of 128 is the length
  // of the path.
  const engine::Vec3 start = a_data.outwardFlag ? engine::Vec3{} : away;
  const engine::Vec3 end = a_data.outwardFlag ? away : engine::Vec3{};

  // Must come before the scale and position are set, or an old tween could overwrite them.
  StopTweens();
  engine::SceneObject* mover = m_tweenTransform.Get();
  if (!mover) return;
  engine::Transform& transform = mover->GetTransform();
  // Grows from nothing with a short bounce, then drifts and fades.
  transform.SetLocalScale({1.0f, 1.0f, 1.0f});
  engine::Tweens::PunchScale(transform, {kPunch, kPunch, kPunch}, kPunchSeconds, 1, 1.0f);
  if (label) engine::Tweens::Fade(label, 0.0f, a_data.duration).SetEase(engine::Ease::InOutSine);
  transform.SetLocalPosition(start);
  engine::Tweens::LocalMove(transform, end, a_data.duration);
}

void DeltaScoreVisual::OnDisable() {
  StopTweens();
  // Show sets the scale back to 1.
  if (engine::SceneObject* mover = m_tweenTransform.Get()) mover->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
}

void DeltaScoreVisual::StopTweens() {
  if (engine::SceneObject* mover = m_tweenTransform.Get()) engine::Tweens::Kill(mover->GetTransform());
  if (engine::Label* label = m_deltaText.Get()) engine::Tweens::Kill(label);
}

}  // namespace game
