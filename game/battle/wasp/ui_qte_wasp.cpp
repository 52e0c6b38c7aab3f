/*
 * Flies the wasp from a random point on one side to a random point on the other and hides it on
 * arrival or on a tap. BeginPlay picks the direction and the points, then starts one tween;
 * EndPlay is the common end of a tap, an arrival and a flight without points.
 */
#include "game/battle/wasp/ui_qte_wasp.h"

#include "game/core/ui/shell/ui_main.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/random/global_random.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/tween/tween.h"
#include "platform/engine/tween/tweens.h"

namespace game {
namespace {

constexpr int kRightToLeftBelow = 6;  // draws 0..5 of 0..9 fly right to left

void Collect(const engine::Ref<engine::SceneObject>& a_parent, std::vector<engine::Ref<engine::SceneObject>>& o_points) {
  o_points.clear();
  const engine::SceneObject* parent = a_parent.Get();
  if (!parent) return;
  for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
    if (engine::SceneObject* child = parent->Child(i)) o_points.emplace_back(child);
  }
}

}  // namespace

void UIQTEWasp::GatherPoints() {
  Collect(m_leftPositionsParent, m_left);
  Collect(m_rightPositionsParents, m_right);
  // The children are collected once, at the first flight; points added later are not used.
  m_gathered = true;
}

engine::SceneObject* UIQTEWasp::Pick(const std::vector<engine::Ref<engine::SceneObject>>& a_points) {
  if (a_points.empty()) return nullptr;
  const int index = engine::GlobalRandom::Get().IntInRange(0, static_cast<int>(a_points.size()));
  return a_points[static_cast<std::size_t>(index)].Get();
}

void UIQTEWasp::BeginPlay() { BeginPlay(engine::GlobalRandom::Get().IntInRange(0, 10)); }

void UIQTEWasp::BeginPlay(int a_roll) {
  if (!m_gathered) GatherPoints();
  const bool rightToLeft = a_roll < kRightToLeftBelow;
  engine::Transform& transform = GetTransform();
  transform.SetLocalScale(rightToLeft ? engine::Vec3{1.0f, 1.0f, 1.0f} : engine::Vec3{-1.0f, 1.0f, 1.0f});
  engine::SceneObject* start = Pick(rightToLeft ? m_right : m_left);
  engine::SceneObject* end = Pick(rightToLeft ? m_left : m_right);
  // A side without points gives no flight; keeping the wasp hidden beats flying it nowhere.
  if (!start || !end) {
    EndPlay();
    return;
  }
  // A flight still under way would go on moving the wasp, and its completion would hide it in the
  // middle of the new one.
  engine::Tweens::Kill(transform);
  Owner().SetActive(true);
  transform.SetPosition(start->GetTransform().Position());
  // The callback holds a Ref and checks it, since the wasp may be destroyed before the flight
  // ends.
  engine::Tweens::Move(transform, end->GetTransform().Position(), m_duration)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self = engine::Ref<UIQTEWasp>(this)] {
        if (UIQTEWasp* wasp = self.Get()) wasp->EndPlay();
      });
}

void UIQTEWasp::EndPlay() {
  engine::Tweens::Kill(GetTransform());
  Owner().SetActive(false);
}

void UIQTEWasp::OnButtonClick() {
  // The flight ends first, so the wasp is already hidden when the popup opens.
  EndPlay();
  UIMain::ToggleQTEWaspPopup(true, &m_reward);
}

}  // namespace game
