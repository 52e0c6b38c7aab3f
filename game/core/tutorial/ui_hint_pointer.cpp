/*
 * Moves a pointer object in one of two ways, chosen by the Toggle overload. Given two points, it
 * loops a tween sequence between them; given an aim, it copies the aim's position on each Update.
 * Both overloads stop the running tweens first.
 */
#include "game/core/tutorial/ui_hint_pointer.h"

#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/tween/tweens.h"

namespace game {

void UIHintPointer::Toggle(bool a_on, const engine::Vec3& a_from, const engine::Vec3& a_to) {
  StopTweens();
  Owner().SetActive(a_on);
  if (a_on) PlayAnimation(a_from, a_to);
}

// A null aim clears the stored one, after which Update leaves the position alone.
void UIHintPointer::Toggle(bool a_on, const engine::Ref<engine::SceneObject>& a_aim) {
  StopTweens();
  Owner().SetActive(a_on);
  m_currentAim = a_aim;
}

void UIHintPointer::PlayAnimation(const engine::Vec3& a_from, const engine::Vec3& a_to) {
  StopTweens();
  engine::Transform& self = GetTransform();
  self.SetPosition(a_from);
  m_currentSequence = engine::Tweens::NewSequence();
  // The move from a_from to itself covers no distance and serves as the pause, so one loop lasts
  // 0.25 + 0.25 + 1.0 + 0.25 = 1.75 s.
  m_currentSequence.Append(engine::Tweens::Move(self, a_from, kPause))
      .Append(engine::Tweens::Scale(self, kPressedScale, kPress))
      .Append(engine::Tweens::Move(self, a_to, kDrag))
      .Append(engine::Tweens::Scale(self, 1.0f, kRelease));
  m_currentSequence.SetLoops(-1, engine::LoopType::Restart);
}

void UIHintPointer::Update() {
  if (engine::SceneObject* aim = m_currentAim.Get()) GetTransform().SetPosition(aim->GetTransform().Position());
}

void UIHintPointer::StopTweens() {
  engine::Tweens::Kill(GetTransform());
  m_currentSequence.Kill();
}

}  // namespace game
